// Files that an ISO 9660 image stores compressed, as its Rock Ridge records say, and their plain contents.
// 7-Zip copies such a file as it is stored.
#pragma once

#include "image/listing.h"

// Marks the members that the image's records give as compressed. Fails where one cannot be unpacked:
// another method than zisofs, or a record whose file 7-Zip does not list by the same path.
outcome markcompressed(const QString &xorrisopath, const QString &image, archivecontents &contents);

// Proves that every compressed member of the image holds together, without writing anything.
outcome checkcompressed(const QString &image, const archivefiles &files);

// Replaces the stored bytes of the member's zisofs file, as extracted to `path`, by its plain contents.
// Fails for damaged data, and leaves the file as it was then.
outcome unpackzisofs(const QString &path, const QString &member);
