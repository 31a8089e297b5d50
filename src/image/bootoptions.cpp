#include "image/bootoptions.h"

#include "system/devices.h"

#include <QRegularExpression>

#include <functional>

namespace {

const QRegularExpression imagelabel(R"(archisolabel=(\S{0,}))");
const QRegularExpression labelledroot(R"(root=\S{0,}LABEL=\S{0,})");

// What the options hold in place of a label that the partition is yet to be given. The label tools shorten
// and change labels, so only what the partition then carries can take its place.
constexpr auto labelstandin = "\x01label\x01";

// Reads the partition's label, and asks for `wanted` if it has none and is ours to label. Each is
// tried once in a run.
void ensurelabel(const toolpaths &tools, targetinfo &target, const QString &wanted)
{
    if (target.targetlabel.isEmpty())
        target.targetlabel = readdevlabel(tools, target.filesdevice);
    if (target.targetlabel != novalue || wanted.isEmpty() || std::exchange(target.labeltried, true))
        return;
    if (target.isusb() && isunlabelled(tools, target.filesdevice) && !onsystemdisk(target.filesdevice)) {
        target.labelasked = wanted;
        target.targetlabel = labelstandin;
        if (target.targetdevid.startsWith("LABEL="))
            target.targetdevid = QString("LABEL=") + labelstandin;
    }
}

// Unlike QString::replace, gives no meaning to a backslash in the replacement. A blank in it is
// written the way /dev/disk/by-label does, since it would end the option.
QString replaceoption(const QString &options, const QRegularExpression &option,
                      const std::function<QString(const QString &matched)> &replacement)
{
    QString replaced;
    qsizetype from = 0;
    for (const QRegularExpressionMatch &match : option.globalMatch(options)) {
        replaced += options.mid(from, match.capturedStart() - from) +
                    replacement(match.captured()).replace(' ', "\\x20");
        from = match.capturedEnd();
    }
    return replaced + options.mid(from);
}

} // namespace

result<QString> adaptbootoptions(const toolpaths &tools, targetinfo &target, QString options)
{
    if (!target.filesdevice.isEmpty()) {
        if (const QRegularExpressionMatch match = imagelabel.match(options); match.hasMatch())
            ensurelabel(tools, target, match.captured(1));
        if (target.targetdevid.contains("LABEL") && options.contains(labelledroot))
            ensurelabel(tools, target, "LIVE");

        // A root that dracut mounts as a live image stays one.
        options = replaceoption(options, labelledroot, [&](const QString &matched) {
            return (matched.startsWith("root=live:") ? "root=live:" : "root=") + target.targetdevid;
        });
        options = replaceoption(options, imagelabel,
                                [&](const QString &) { return "archisolabel=" + target.targetlabel; });
    }
    return options.replace("rootfstype=iso9660", "rootfstype=auto")
        .replace("theme:sabayon", "theme:sabayon cdroot_type=vfat")
        .replace("pmedia=cd", "pmedia=usbflash")
        .trimmed();
}

outcome writeaskedlabel(const toolpaths &tools, targetinfo &target, defaultentry &entry,
                        bootentrylist &extras)
{
    if (target.labelasked.isEmpty())
        return {};
    if (auto done = setdevlabel(tools, target, std::exchange(target.labelasked, {})); !done)
        return done;
    const QString label = QString(target.targetlabel).replace(' ', "\\x20");
    entry.bootoptions.replace(labelstandin, label);
    for (bootentry &extra : extras)
        extra.options.replace(labelstandin, label);
    return {};
}
