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

# Unreadable and hostile images stop the run before anything on a working drive changes.
ends success targetdrive=/dev/sdb1 isofile=live.iso
ends success targetdrive=/dev/sdb1 method=custom "kernelfile=$kernel" initrdfile=marker.img
working=$(treeof $drive)
for name in brvkern brvinit syslinux.cfg menu.c32 casper/vmlinuz; do holds <(echo "$working") "$drive/$name f"; done
leavesalone() {
    fails "$@"
    same "$working" "$(treeof $drive)"
}
head -c 3M live.iso >cut.iso
leavesalone isofile=cut.iso
says "Could not read the disk image cut.iso."
says "Unexpected end of archive"
gzip <live.iso >cut.iso.gz
truncate -s 3M cut.iso.gz
leavesalone isofile=cut.iso.gz
says "Could not read the disk image cut.iso.gz."
7z a -mx0 -psecret locked.zip ./live/{casper,isolinux} >/dev/null
leavesalone isofile=locked.zip
says "damaged or encrypted"
7z a -mx0 damaged.zip ./live/{casper,isolinux} >/dev/null
dd if=/dev/zero of=damaged.zip bs=1k seek=4000 count=1 conv=notrunc status=none
leavesalone isofile=damaged.zip
says "CRC Failed"
for name in ../../outside/victim /outside/victim; do
    tar -cPf hostile.tar --transform "s|marker.img|$name|" marker.img live/casper 2>/dev/null
    leavesalone isofile=hostile.tar
    says "unsafe file name: $name"
done

# A menu that cannot be extracted for want of room is not read as an empty one.
livetree bigmenu
seq 50000 | sed 's/^/# /' >>bigmenu/isolinux/text.cfg
makeiso bigmenu
mkdir /full
mount -t tmpfs -o size=64k full /full
TMPDIR=/full leavesalone isofile=bigmenu.iso
says "Could not copy isolinux/text.cfg to /full/"
umount /full

# So do sources that could not take the place of what is there.
nokernel=$BRINVALE_KIT/usr/lib/grub-rescue/grub-rescue-cdrom.iso
leavesalone "isofile=$nokernel"
says "No entry of the boot menu has its kernel on /dev/sdb1."
head -c 50M /dev/zero >large.img
leavesalone imgfile=large.img
says "The files of this installation need 40 MB on $drive/, which has"
touch empty
leavesalone imgfile=empty
says "The file is too small: 0 B"
leavesalone method=custom "kernelfile=$kernel" initrdfile=live
says "Could not copy live"

# And drives that cannot serve, or must not.
mv /dev/sdb1 fat
truncate -s 4M minix
mkfs.minix minix >/dev/null
mv minix /dev/sdb1
leavesalone isofile=live.iso
says "/dev/sdb1 holds a file system of type minix"
mv fat /dev/sdb1
mkdir /boot/efi
touch /dev/sdb2
mount -t tmpfs /dev/sdb2 /boot/efi
leavesalone isofile=live.iso
says "/dev/sdb1 is on the disk that this system runs from."
umount /boot/efi
# A drive counts as mounted only where it is what one finds.
mount -t tmpfs /dev/sdc1 $drive
fails isofile=live.iso
says "You must first mount the USB drive /dev/sdb1 to a mountpoint."
same "" "$(ls -A $drive)"
umount $drive
same "$working" "$(treeof $drive)"
fails targetdrive=/dev/sda2 isofile=live.iso
says "/dev/sda2 is on the disk that this system runs from."
absent /brvkern /casper
find $drive -mindepth 1 -delete

# Nothing is written through a link that lies on the drive.
ln -s /outside $drive/casper
for name in brvkern brvfilel.txt menu.c32 casper-rw; do ln -s /outside/victim $drive/$name; done
ln -s /outside/new $drive/extlinux.conf
fails isofile=live.iso persistentspace=1
says "could not be written to $drive/: casper/initrd.img, casper/vmlinuz"

# A real image that holds no kernel.
find $drive -mindepth 1 -delete
fails "isofile=$nokernel"
says "No entry of the boot menu has its kernel on /dev/sdb1."
find $drive -mindepth 1 -delete

# The old files' room counts: the drive holds this image only once.
head -c 30M /dev/zero >large.img
ends success targetdrive=/dev/sdb1 imgfile=large.img
ends success targetdrive=/dev/sdb1 imgfile=large.img

fails installtype=hdd targetdrive=/dev/sdb1 isofile=live.iso
says "Could not write /dev/sdb1."

# A source that is the drive's own boot file is not removed to make way for itself.
cp marker.img $drive/brvinit
ends success targetdrive=/dev/sdb1 imgfile=$drive/brvinit
cmp marker.img $drive/brvinit
ends success targetdrive=/dev/sdb1 method=custom kernelfile=$drive/brvinit
cmp marker.img $drive/brvkern

rm $drive/syslinux.cfg
mkdir $drive/syslinux.cfg
fails imgfile=marker.img
says "Could not write $drive/syslinux.cfg."
rmdir $drive/syslinux.cfg

# A mount point is only a name, whatever a desktop made of the drive's label.
umount $drive
for name in 'Stick*2' 'a?b' '!x' '@x' '-x' ' my stick ' $'line\nfeed'; do
    mkdir -p "/media/u/$name"
    mount -t tmpfs -o size=40M /dev/sdb1 "/media/u/$name"
    ends success targetdrive=/dev/sdb1 isofile=live.iso
    cmp live/casper/vmlinuz "/media/u/$name/casper/vmlinuz"
    umount "/media/u/$name"
    same "/media/u/$name" "$(find /media/u -mindepth 1)"
    rmdir "/media/u/$name"
done
mount -t tmpfs -o size=40M /dev/sdb1 $drive
same "$outside" "$(treeof /outside)"
# One run at a time on a drive: another one on it, by any of its partitions, is refused before it
# changes anything, while a run on another drive goes ahead.
find $drive -mindepth 1 -delete
holdtool /usr/bin/7z "$drive/brinvale-*"
"$BRINVALE_PROGRAM" targetdrive=/dev/sdb1 isofile=live.iso autoinstall=yes >line 2>errors &
first=$!
waituntil 60 test -e /tmp/held
during=$(treeof $drive)
touch /dev/sdb2
mkdir /media/second
mount -t tmpfs /dev/sdb2 /media/second
for device in /dev/sdb1 /dev/sdb2; do
    fails "targetdrive=$device" method=custom "kernelfile=$kernel" initrdfile=marker.img
    says "Another installation is writing to $device. Wait until it has ended, then start this one again."
    same "$during" "$(treeof $drive)"
done
same "" "$(ls -A /media/second)"
truncate -s 8M /dev/sdc
sfdisk -q /dev/sdc <<<"type=c"
mkfs.vfat -C /dev/sdc1 4096 >/dev/null
mkdir /media/other
mount -t tmpfs /dev/sdc1 /media/other
# It shares the temporary folder with the first run, and leaves that run's own folder there alone.
"$BRINVALE_PROGRAM" targetdrive=/dev/sdc1 imgfile=marker.img autoinstall=yes >second
same exitstatus:success "$(cat second)"
cmp marker.img /media/other/brvinit
touch /tmp/go
wait $first || fail "the first run: $(cat line errors)"
same exitstatus:success "$(cat line)"
freetool /usr/bin/7z

# Nothing that a run has started outlives it, however it ends. What a run that was cut short left on
# the drive goes with the next run there, but no folder of a like name that it cannot have made.
orphans() {
    ps -eo pid=,ppid=,args= | awk -v me=$$ '$2 == 1 && $1 != me'
}
livetree slow
head -c 150M /dev/urandom | put slow/casper/filesystem.squashfs
(cd slow && 7z a -m0=BZip2 -ms=off ../slow.7z . >/dev/null)
find $drive -mindepth 1 -delete
mount -o remount,size=200M $drive
"$BRINVALE_PROGRAM" targetdrive=/dev/sdb1 isofile=slow.7z autoinstall=yes >/dev/null 2>&1 &
extracting() { test -s "$drive"/brinvale-*/files/casper/filesystem.squashfs; }
waituntil 60 extracting
kill -KILL $!
wait $! || true
waituntil 1 test -z "$(orphans)" || fail "left running after the program was killed: $(orphans)"
left=$(echo $drive/brinvale-* /tmp/brinvale-*)
test -d "${left% *}"
test -d "${left#* }"
mkdir -m 700 $drive/brinvale-Userab $drive/brinvale-Belowx $drive/brinvale-Moreabc $drive/brinvale-abc123
chown 1000 $drive/brinvale-Userab
ln -s /outside $drive/brinvale-Linkab
mount -t tmpfs -o mode=700 /dev/sdd1 $drive/brinvale-Belowx
touch $drive/brinvale-Belowx/file
# Made by root under a strict umask, like the run's own, on the drive and in the temporary folder.
(umask 077 && mkdir $drive/brinvale-images /tmp/brinvale-secret)
touch $drive/brinvale-images/photo /tmp/brinvale-secret/key
# Stamped as the run does, and stamped in ways that prove nothing.
real=${left% *}
stampfor() { sed "s/${real##*/}/brinvale-$1/" "$real/stamp"; }
mkdir -m 700 $drive/brinvale-{Proper,Copied,Linked,Folder,Longer}
stampfor Proper >$drive/brinvale-Proper/stamp
cp "$real/stamp" $drive/brinvale-Copied/
stampfor Linked >linkedstamp
ln -s "$PWD/linkedstamp" $drive/brinvale-Linked/stamp
mkdir $drive/brinvale-Folder/stamp
{ stampfor Longer && head -c 1M /dev/zero; } >$drive/brinvale-Longer/stamp
# Stamped leftovers that hold a mount: the user's photos, bound from the drive itself, and a tmpfs, there and
# in the temporary folder. The sweep leaves them as they are.
mkdir -p $drive/photos /tmp/brinvale-Tmpfsx
echo sunset >$drive/photos/p1.jpg
for leftover in $drive/brinvale-{Photos,Tmpfsx} /tmp/brinvale-Tmpfsx; do
    mkdir -p "$leftover/files/inner"
    chmod 700 "$leftover"
    stampfor "${leftover##*-}" >"$leftover/stamp"
    touch "$leftover/files/beside"
done
mount --bind $drive/photos $drive/brinvale-Photos/files/inner
mount -t tmpfs below $drive/brinvale-Tmpfsx/files/inner
mount -t tmpfs below /tmp/brinvale-Tmpfsx/files/inner
touch $drive/brinvale-Tmpfsx/files/inner/file /tmp/brinvale-Tmpfsx/files/inner/file
mounted=$(treeof $drive/brinvale-{Photos,Tmpfsx} /tmp/brinvale-Tmpfsx $drive/photos)
"$BRINVALE_PROGRAM" targetdrive=/dev/sdb1 method=custom "kernelfile=$kernel" initrdfile=marker.img \
    autoinstall=yes >line
same exitstatus:success "$(cat line)"
test -f $drive/brinvale-images/photo
test -f /tmp/brinvale-secret/key
rm -r /tmp/brinvale-secret
# shellcheck disable=SC2086 # the two folders
absent $left $drive/brinvale-Proper
test -L $drive/brinvale-Linkab
test -f $drive/brinvale-Belowx/file
for name in Userab Moreabc abc123; do test -d $drive/brinvale-$name; done
for name in Copied Linked Folder Longer; do
    test -e $drive/brinvale-$name/stamp || fail "brinvale-$name was taken for the run's own"
done
same "$outside" "$(treeof /outside)"
umount $drive/brinvale-Belowx
same "$mounted" "$(treeof $drive/brinvale-{Photos,Tmpfsx} /tmp/brinvale-Tmpfsx $drive/photos)"
test -f $drive/brinvale-Photos/files/inner/p1.jpg
test -f $drive/brinvale-Tmpfsx/files/inner/file
umount $drive/brinvale-{Photos,Tmpfsx}/files/inner /tmp/brinvale-Tmpfsx/files/inner
# Once nothing is mounted there, the next run takes them away.
"$BRINVALE_PROGRAM" targetdrive=/dev/sdb1 method=custom "kernelfile=$kernel" initrdfile=marker.img \
    autoinstall=yes >line
same exitstatus:success "$(cat line)"
absent $drive/brinvale-{Photos,Tmpfsx} /tmp/brinvale-Tmpfsx
holds $drive/photos/p1.jpg sunset

holdtool /usr/bin/mcopy "*"
for signal in TERM KILL; do
    "$BRINVALE_PROGRAM" targetdrive=/dev/sdb1 method=custom "kernelfile=$kernel" initrdfile=marker.img \
        autoinstall=yes >/dev/null 2>&1 &
    waituntil 60 test -e /tmp/held
    kill -$signal $!
    wait $! || true
    waituntil 1 test -z "$(orphans)" || fail "left running after SIG$signal: $(orphans)"
    rm /tmp/held
done
freetool /usr/bin/mcopy
find $drive -mindepth 1 -delete

# Without a screen, what a message box would say ends the run; only a missing tool does not.
for platform in offscreen minimal; do
    QT_QPA_PLATFORM=$platform fails isofile=mistyped.iso
    says "The specified diskimage file mistyped.iso does not exist."
done
mv /usr/bin/7z .
ends success targetdrive=/dev/sdb1 imgfile=marker.img
says "7z not found."
mv 7z /usr/bin
# Without the kernel's FAT driver, the FAT installer needs mtools, which it would miss only when the old
# loader is gone.
mv /usr/bin/mcopy .
before=$(treeof $drive)
fails imgfile=marker.img
same "$before" "$(treeof $drive)"
says "Could not install the boot loader on /dev/sdb1."
says mcopy
mv mcopy /usr/bin

# Nor does a run that nobody watches wait on a value that it does not know: it ends at once, and says
# what the option takes. A pipe is never read, as that would wait for ever too.
mkfifo pipe
before=$(treeof $drive)
while IFS='|' read -r options text; do
    read -ra options <<<"$options"
    errors=$PWD/errors
    status=0
    line=$(timeout 30 "$BRINVALE_PROGRAM" targetdrive=/dev/sdb1 imgfile=marker.img "${options[@]}" 2>"$errors") ||
        status=$?
    same "exitstatus:installfailed, 1" "$line, $status"
    says "$text"
done <<'ROWS'
action=bogus|The start option action does not take the value "bogus". Give one of these: listdistros, listversions.
action=|The start option action needs a value. Give one of these: listdistros, listversions.
autoinstall=|The start option autoinstall needs a value. Give one of these: yes, no.
autoinstall=true|The start option autoinstall does not take the value "true". Give one of these: yes, no.
skipextraction=1 autoinstall=yes|Give one of these: yes, no.
method=image autoinstall=yes|Give one of these: distribution, diskimage, custom.
installtype=hd autoinstall=yes|Give one of these: usb, hdd.
targetdrive= autoinstall=yes|The start option targetdrive needs a value. Give a partition, such as /dev/sdb1.
persistentspace=1G autoinstall=yes|Give a whole number of MB from 0 to 9999.
distribution=Debain autoinstall=yes|The start option action=listdistros lists the values there are.
version=12 autoinstall=yes|Put it after the start option distribution.
distribution=Debian version=13 autoinstall=yes|Give one of these: Stable_NetInstall,
imgfile=pipe autoinstall=yes|pipe is a pipe or a device, which cannot be read as a file. Choose a file.
method=custom kernelfile=/dev/zero autoinstall=yes|/dev/zero is a pipe or a device
cfgfile=pipe autoinstall=yes|Could not read the file pipe of the start option cfgfile. Give the path of a boot configuration file.
ROWS
same "$before" "$(treeof $drive)"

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

# A large file moves the bar while it is being written; it does not wait for the next file.
find $drive -mindepth 1 -delete
mount -o remount,size=40M $drive
livetree large
head -c 8M /dev/urandom | put large/casper/filesystem.squashfs
rm large/debian
# PPMd is slow to unpack, which leaves time to look.
(cd large && 7z a -ms=off -m0=PPMd:o=32:mem=64m ../large.7z . >/dev/null)
"$BRINVALE_PROGRAM" targetdrive=/dev/sdb1 isofile=large.7z autoinstall=yes >/dev/null 2>&1 &
program=$!
window=$(findwindow Brinvale)
writing() {
    local staged
    staged=$(compgen -G "$drive/brinvale-*/files/casper/filesystem.squashfs") &&
        [ "$(stat -c %s "$staged")" -lt $((8 << 20)) ]
}
waituntil 60 writing
fills=()
while writing; do
    fills+=("$(python3 "$BRINVALE_PROJECT/tests/support/barfill.py" "$window")")
    sleep 0.2
done
# How the run ends is beside the point here: the disk is still /dev/full from above.
wait $program || true
[ "$(printf '%s\n' "${fills[@]}" | sort -un | wc -l)" -gt 2 ] || fail "the bar stood still: ${fills[*]}"

# The menu module and its libraries come with the loader, whatever lies there: a module of another
# release, or a user's file under a second name, which keeps its contents. An attended run asks nothing.
modules=/usr/lib/syslinux/modules/bios
livetree own
put own/syslinux/syslinux.cfg <<<$'ui menu.c32\nlabel own\nkernel /casper/vmlinuz\nappend initrd=/casper/initrd.img'
put own/syslinux/menu.c32 <<<"from another release"
put own/menu.c32 <<<"from another release"
makeiso own
umount $drive
fakedrive $drive
echo precious >$drive/keep.txt
ln $drive/keep.txt $drive/libutil.c32
ln -s keep.txt $drive/libcom32.c32
put $drive/menu.c32 <<<"from another release"
mkdir $drive/syslinux
ln $drive/keep.txt $drive/syslinux/libcom32.c32
for source in "method=custom kernelfile=$kernel" isofile=own.iso isofile=own.iso; do
    # shellcheck disable=SC2086
    "$BRINVALE_PROGRAM" targetdrive=/dev/sdb1 $source exitoncompletion=yes >line 2>errors &
    run=$!
    press Brinvale Return
    (while press ".*[^2] exists, overwrite." alt+n; do :; done) 2>/dev/null &
    answers=$!
    (while press ".*c32 exists, overwrite." alt+n; do echo "$source" >>asked; done) 2>/dev/null &
    wait $run || fail "$source: $(cat errors)"
    kill $answers $! 2>/dev/null || true
    same exitstatus:success "$(cat line)"
done
[ ! -e asked ] || fail "asked: $(cat asked)"
for name in menu.c32 libutil.c32 libcom32.c32 syslinux/menu.c32 syslinux/libutil.c32 syslinux/libcom32.c32; do
    cmp "$modules/${name#syslinux/}" "$drive/$name"
done
holds $drive/keep.txt precious
same 1 "$(stat -c %h $drive/keep.txt)"
