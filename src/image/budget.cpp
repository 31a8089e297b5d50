#include "image/budget.h"

#include "system/worker.h"

#include <algorithm>

bool readbudget::allowstext(qsizetype characters)
{
    return spend(characters);
}

bool readbudget::allowsline(qsizetype length)
{
    // A line may become an entry, and a pattern may try each of its places against all that follow.
    constexpr qint64 entrycost = 64;
    constexpr qint64 triespercharacter = 256;
    return spend(entrycost + length * length / triespercharacter);
}

bool readbudget::allowslookups(qsizetype paths)
{
    constexpr qint64 lookupcost = 64;
    return spend(paths * lookupcost);
}

bool readbudget::allowsextraction()
{
    constexpr qint64 sevenzipcost = 200000;
    return spend(sevenzipcost);
}

bool readbudget::allowsfile(qsizetype size)
{
    constexpr qint64 smallestcost = 4096;
    return spend(std::max<qint64>(size, smallestcost));
}

bool readbudget::spend(qint64 cost)
{
    keeppainting();
    const bool affordable = cost <= left;
    left = affordable ? left - cost : 0;
    return affordable;
}
