// Files that an ISO 9660 image stores compressed, as its Rock Ridge records say, and their plain contents.
// 7-Zip copies such a file as it is stored.
#pragma once

#include "image/listing.h"

// Marks the members that the image's records give as compressed. Fails where one cannot be unpacked:
// another method than zisofs, or a record whose file 7-Zip does not list by the same path.
outcome markcompressed(const QString &xorrisopath, const QString &image, archivecontents &contents);

// Proves that every compressed member of the image holds together, without writing anything.
outcome checkcompressed(const QString &image, const archivefiles &files);

// The size of the member as the kernel reads it from the image. A compressed one whose record gives no
// size counts as the largest that its header could claim.
quint64 plainsizeof(const archivemember &member);

// What lies on the drive beside the member's plain contents while it is written: a compressed one is
// there both as stored and unpacked for a while.
quint64 stagedbeside(const archivemember &member);

// Replaces the stored bytes of the member's zisofs file, as extracted to `path`, by its plain contents:
// as much of them as its record gives, as the kernel reads it. Fails for damaged data, or data that falls
// short of the record, and leaves the file as it was then.
outcome unpackzisofs(const QString &path, const archivemember &member);
