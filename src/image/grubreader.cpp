#include "image/readers.h"

namespace {

void readlines(const QString &text, entrybuilder &menu)
{
    static const QRegularExpression titleline = anycase(R"(^title\s+\S)");
    static const QRegularExpression initrdline = anycase(R"(^initrd\s+(\S.*))");
    static const QRegularExpression kernelline = anycase(R"(^kernel\s+(\S+)\s*(.+)?)");
    for (const QString &line : menulines(text, menu.context.budget)) {
        if (menu.finished())
            break;
        if (line.contains(titleline)) {
            menu.title(QString(line).remove("title", Qt::CaseInsensitive).trimmed());
        } else if (const auto initrd = initrdline.match(line); initrd.hasMatch()) {
            menu.initrds(initrd.captured(1).simplified().split(' '));
        } else if (const auto kernel = kernelline.match(line); kernel.hasMatch()) {
            menu.kernel(kernel.captured(1));
            if (kernel.hasCaptured(2))
                menu.options(kernel.captured(2));
        }
    }
}

constexpr menuformat grub{"Grub", readlines};

} // namespace

bootentrylist grubentries(const QString &text, menucontext &context)
{
    return readentries(grub, text, context, {});
}

bootentry grubkerneloptions(const QString &text, menucontext &context)
{
    return readoptions(grub, text, context, {});
}
