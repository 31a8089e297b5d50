#!/usr/bin/env bash
# Each way in which a run can fail ends in a clear error and status 1, and harms nothing outside the target.
. "$(dirname "$0")/../support/common.sh"

makeliveiso
drive=/media/stick
fakedrive $drive -t tmpfs -o size=40M
put /outside/victim <<<precious
outside=$(treeof /outside)

fails() {
    ends installfailed targetdrive=/dev/sdb1 "$@"
    same "$outside" "$(treeof /outside)"
}

# Unreadable and hostile images stop the run before anything on the drive changes.
put $drive/syslinux.cfg <<<"the old menu"
head -c 3M live.iso >cut.iso
fails isofile=cut.iso
says "Could not read the disk image cut.iso."
says "Unexpected end of archive"
gzip <live.iso >cut.iso.gz
truncate -s 3M cut.iso.gz
fails isofile=cut.iso.gz
says "Could not read the disk image cut.iso.gz."
for name in ../../outside/victim /outside/victim; do
    tar -cPf hostile.tar --transform "s|marker.img|$name|" marker.img live/casper 2>/dev/null
    fails isofile=hostile.tar
    says "unsafe file name: $name"
done
same syslinux.cfg "$(ls -A $drive)"

# Nothing is written through a link that lies on the drive.
ln -s /outside $drive/casper
for name in brvkern brvfilel.txt menu.c32 casper-rw; do ln -s /outside/victim $drive/$name; done
ln -s /outside/new $drive/extlinux.conf
fails isofile=live.iso persistentspace=1
says "could not be written to $drive/: casper/initrd.img, casper/vmlinuz"
rm $drive/casper

# A real image that holds no kernel.
fails "isofile=$BRINVALE_KIT/usr/lib/grub-rescue/grub-rescue-cdrom.iso"
says "No entry of the boot menu has its kernel on /dev/sdb1."
find $drive -mindepth 1 -delete

head -c 50M /dev/zero >large.img
fails imgfile=large.img
says "Could not copy large.img to $drive/brvinit."
absent $drive/brvinit

touch empty
fails imgfile=empty
says "The file is too small: 0 B"

fails installtype=hdd targetdrive=/dev/sdb1 isofile=live.iso
says "Could not write /dev/sdb1."

# A source that is the drive's own boot file is not removed to make way for itself.
cp marker.img $drive/brvinit
ends success targetdrive=/dev/sdb1 imgfile=$drive/brvinit
cmp marker.img $drive/brvinit

rm $drive/syslinux.cfg
mkdir $drive/syslinux.cfg
fails imgfile=marker.img
says "Could not write $drive/syslinux.cfg."
rmdir $drive/syslinux.cfg

# brokentool PATH OPTION...: with that tool failing, the run fails in the tool's own words.
brokentool() {
    mv "$1" "$1.real"
    printf '#!/bin/sh\necho "broken on purpose" >&2\nexit 3\n' | install /dev/fd/0 "$1"
    fails imgfile=marker.img "${@:2}"
    says "broken on purpose"
    mv "$1.real" "$1"
}
brokentool /sbin/sfdisk
says "Could not mark the partition /dev/sdb1 as active."
brokentool /sbin/mke2fs persistentspace=1
says "Could not format the persistence file $drive/casper-rw."

# sfdisk is content, and then the disk refuses the boot code.
install /bin/true /sbin/sfdisk
ln -sf /dev/full /dev/sdb
fails imgfile=marker.img
says "Could not write the boot code to /dev/sdb."

# "Yes" to the out-of-space question, which an attended run asks.
startdisplay
find $drive -mindepth 1 -delete
mount -o remount,size=12M $drive
"$BRINVALE_PROGRAM" targetdrive=/dev/sdb1 isofile=live.iso >line 2>errors &
press Brinvale Return
press "$drive.* is out of space, abort installation." alt+y
wait $! && fail "the status is 0"
same exitstatus:installfailed "$(cat line)"
holds errors "The installation was aborted"
same "" "$(find $drive /tmp -name 'brinvale-*')"
