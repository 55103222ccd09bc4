/*
 * Couples task 1 with Flag1, which Flag() lends out by reference and Form4 reads.
 */
#pragma once

#include "taskwindow.h"

// Task 1: the coffee harvest.
class Form2 final : public TaskWindow
{
public:
    explicit Form2(QuizRun &run);

    std::uint8_t Flag1 = 0;

protected:
    std::uint8_t &Flag() override { return Flag1; }
    void ShowNextWindow() override;
};
