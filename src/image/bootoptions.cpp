#include "image/bootoptions.h"

#include "system/devices.h"

#include <QRegularExpression>

namespace {

const QRegularExpression imagelabel(R"(archisolabel=(\S{0,}))");
const QRegularExpression labelledroot(R"(root=\S{0,}LABEL=\S{0,})");

// Reads the partition's label, and gives it `wanted` if it has none and is ours to label. Each is
// tried once in a run.
outcome ensurelabel(const toolpaths &tools, targetinfo &target, const QString &wanted)
{
    if (target.targetlabel.isEmpty())
        target.targetlabel = readdevlabel(tools, target.filesdevice);
    if (target.targetlabel != novalue || wanted.isEmpty() || std::exchange(target.labeltried, true))
        return {};
    const bool ours =
        target.isusb() && isunlabelled(tools, target.filesdevice) && !onsystemdisk(target.filesdevice);
    return ours ? setdevlabel(tools, target, wanted) : outcome{};
}

// Unlike QString::replace, gives no meaning to a backslash in the replacement. A blank in it is
// written the way /dev/disk/by-label does, since it would end the option.
QString replaceoption(const QString &options, const QRegularExpression &option, QString replacement)
{
    return options.split(option).join(replacement.replace(' ', "\\x20"));
}

} // namespace

result<QString> adaptbootoptions(const toolpaths &tools, targetinfo &target, QString options)
{
    if (!target.filesdevice.isEmpty()) {
        outcome labelled;
        if (const QRegularExpressionMatch match = imagelabel.match(options); match.hasMatch())
            labelled = ensurelabel(tools, target, match.captured(1));
        if (labelled && target.targetdevid.contains("LABEL") && options.contains(labelledroot))
            labelled = ensurelabel(tools, target, "LIVE");
        if (!labelled)
            return labelled;

        const QString root = options.contains("root=live:CDLABEL") ? "root=live:" : "root=";
        options = replaceoption(options, labelledroot, root + target.targetdevid);
        options = replaceoption(options, imagelabel, "archisolabel=" + target.targetlabel);
    }
    return options.replace("rootfstype=iso9660", "rootfstype=auto")
        .replace("theme:sabayon", "theme:sabayon cdroot_type=vfat")
        .replace("pmedia=cd", "pmedia=usbflash")
        .trimmed();
}
