#pragma once

#include "taskwindow.h"

// Task 5: the eucalypts; its button leads to the results.
class Form8 final : public TaskWindow
{
public:
    explicit Form8(QuizRun &run);

    std::uint8_t Flag5 = 0;

protected:
    std::uint8_t &Flag() override { return Flag5; }
    void ShowNextWindow() override;
};
