/*
 * Couples task 3 with Flag3, which stays 0 until written through Flag() or directly.
 */
#pragma once

#include "taskwindow.h"

// Task 3: the school pupils.
class Form6 final : public TaskWindow
{
public:
    explicit Form6(QuizRun &run);

    std::uint8_t Flag3 = 0;

protected:
    std::uint8_t &Flag() override { return Flag3; }
    void ShowNextWindow() override;
};
