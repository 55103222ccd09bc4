/*
 * Couples task 2 with Flag2; the reference from Flag() lets TaskWindow reach it.
 */
#pragma once

#include "taskwindow.h"

// Task 2: the tourists.
class Form5 final : public TaskWindow
{
public:
    explicit Form5(QuizRun &run);

    std::uint8_t Flag2 = 0;

protected:
    std::uint8_t &Flag() override { return Flag2; }
    void ShowNextWindow() override;
};
