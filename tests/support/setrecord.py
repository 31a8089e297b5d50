"""setrecord.py IMAGE SIZE NEWSIZE [BLOCKPOWER]: the Rock Ridge record of the image's one compressed file
whose plain size is SIZE gives NEWSIZE instead, and blocks of 2 to that power, while its stored data stays
as it is."""
import struct
import sys

path, size, newsize = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
image = bytearray(open(path, "rb").read())
# "ZF", its length and version, the method, the header's size in 4 bytes and the block's as a power of 2,
# then the plain size, little- and big-endian.
found = []
at = image.find(b"ZF\x10\x01pz")
while at >= 0:
    if image[at + 8:at + 16] == struct.pack("<I", size) + struct.pack(">I", size):
        found.append(at)
    at = image.find(b"ZF\x10\x01pz", at + 1)
if len(found) != 1:
    sys.exit(f"{len(found)} records of compressed files of {size} bytes in {path}")
image[found[0] + 8:found[0] + 16] = struct.pack("<I", newsize) + struct.pack(">I", newsize)
if len(sys.argv) > 4:
    image[found[0] + 7] = int(sys.argv[4])
open(path, "wb").write(image)
