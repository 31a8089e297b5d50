// GRUB 2's script as its parser sees it: commands of words, and the blocks of "if", "for", "while",
// functions, menu entries and submenus. What the words stand for is left to the one who runs it.
#pragma once

#include "image/budget.h"

#include <QString>

#include <vector>

// Where a word stands in the script's text, quotes and all.
struct grubword {
    qsizetype start = 0;
    qsizetype end = 0;
};

struct grubcommand {
    enum class kind {
        simple,   // the words of one command
        branches, // "if": a test and a body for each branch, then the body of "else", if any
        loop,     // "for": the variable and the values; one body
        repeat,   // "while" or "until" as its first word; the test and the body
        function, // its name; the body
        entry,    // "menuentry", "hiddenentry" or "submenu" and its arguments; the body
    };
    kind what = kind::simple;
    std::vector<grubword> words;
    std::vector<std::vector<grubcommand>> blocks;
    bool negated = false; // by a "!" before it
};

using grubblock = std::vector<grubcommand>;

// The commands of a script. Each costs the budget; once it is used up, or where blocks nest too deep, the
// rest is left out, and so is a command too long for any menu.
grubblock parsegrubscript(const QString &text, readbudget &budget);

// Blanks and line continuations between words.
bool isgrubblank(QChar character);
