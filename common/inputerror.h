#pragma once

class QWidget;

// The one message for every rejected input of every calculator: a modal box with the stop icon
// and a single OK button over `window`, which takes no input until the box is dismissed.
void ShowInputError(QWidget *window);
