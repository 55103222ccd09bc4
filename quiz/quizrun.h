#pragma once

#include <memory>

class Form1;
class Form2;
class Form3;
class Form4;
class Form5;
class Form6;
class Form7;
class Form8;
class RandomGenerator;
class TimeOfDay;

// One run of the quiz: it owns the single instance of each of the eight windows and is the only
// way the windows reach one another. A window is created when first asked for, which in the
// quiz is always the moment it is first shown; its Load then runs inside that show.
class QuizRun
{
public:
    QuizRun(TimeOfDay &clock, RandomGenerator &random);
    ~QuizRun();
    QuizRun(const QuizRun &) = delete;
    QuizRun &operator=(const QuizRun &) = delete;

    // Shows the registration window centred on the screen.
    void Start();

    Form1 &form1();
    Form2 &form2();
    Form3 &form3();
    Form4 &form4();
    Form5 &form5();
    Form6 &form6();
    Form7 &form7();
    Form8 &form8();

    TimeOfDay &clock() { return timeOfDay; }
    RandomGenerator &random() { return generator; }

private:
    TimeOfDay &timeOfDay;
    RandomGenerator &generator;

    std::unique_ptr<Form1> registration;
    std::unique_ptr<Form2> task1;
    std::unique_ptr<Form3> registrationError;
    std::unique_ptr<Form4> results;
    std::unique_ptr<Form5> task2;
    std::unique_ptr<Form6> task3;
    std::unique_ptr<Form7> task4;
    std::unique_ptr<Form8> task5;
};
