/*
 * Couples task 4 with Flag4, the fourth entry in the results window's flag list.
 */
#pragma once

#include "taskwindow.h"

// Task 4: the meat export.
class Form7 final : public TaskWindow
{
public:
    explicit Form7(QuizRun &run);

    std::uint8_t Flag4 = 0;

protected:
    std::uint8_t &Flag() override { return Flag4; }
    void ShowNextWindow() override;
};
