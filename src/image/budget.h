// The bound on what a crafted image can make the menu readers do. All of their work draws on it, and
// when it is used up they make do with what they have read. Real menus need a small part of it.
#pragma once

#include <QtGlobal>

class readbudget {
public:
    // Each answers whether the work may be done, and keeps the window and the signals served.
    bool allowstext(qsizetype characters);
    bool allowsline(qsizetype length);
    bool allowslookups(qsizetype paths);
    bool allowsextraction();
    bool allowsfile(qsizetype size);

private:
    bool spend(qint64 cost);

    qint64 left = 16 << 20; // in characters read
};
