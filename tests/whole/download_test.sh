#!/usr/bin/env bash
# The real program against real servers: URLs, the catalogue's four kinds of recipe, and a custom build.
. "$(dirname "$0")/../support/servers.sh"

startservers downloads.example "$(server debian.archive)" "$(server freedos.server)" \
    "$(server netbootcd.server)" "$(server slitaz.server)" "$(server ubuntu.cdimage)" "$(server centos.mirror.1)" \
    "$(server arch.mirror.1)"
makeliveiso
makefloppy floppy.img
put www/live.iso <live.iso
faults=http://127.0.0.1:8080
drive=/media/stick
fakedrive $drive

# These take a minute: a server that says nothing is given up, one that is merely slow is not.
# They run beside the other cases, so they get a drive of their own.
mkdir /media/other
mount -t tmpfs /dev/sdc1 /media/other
(
    ends downloadfailed targetdrive=/dev/sdc1 isofile=$faults/silent
    says "Timeout was reached"
) &
silent=$!
ends downloadcomplete targetdrive=/dev/sdc1 isofile=$faults/drip/14 testingdownload=yes &
slow=$!
# An FTP server that never confirms a whole file is waited for, and the file kept.
put www/silent/live.iso <live.iso
ends downloadcomplete targetdrive=/dev/sdc1 isofile=ftp://127.0.0.1:2121/silent/live.iso testingdownload=yes &
unconfirmed=$!

fresh() {
    find $drive -mindepth 1 -delete
    ends "$1" targetdrive=/dev/sdb1 "${@:2}"
}

for scheme in http https ftp; do
    fresh success isofile=$scheme://files.test/live.iso
    cmp "$kernel" $drive/brvkern
done
fresh downloadcomplete isofile=http://files.test/live.iso testingdownload=yes
same "" "$(ls -A $drive)"

for url in $faults/{big404,cut,loop,to/file:///scratch/live.iso} https://files.test:444/live.iso; do
    fresh downloadfailed "isofile=$url"
    says "failed. Please try downloading the ISO file"
    same "" "$(ls -A $drive)"
done

# A downloaded image that cannot be read is named by its address, not by a temporary file that is gone.
head -c 3M live.iso | put www/cut.iso
fresh installfailed isofile=http://files.test/cut.iso
says "Could not read the disk image http://files.test/cut.iso."
if grep -q "brinvale-" "$errors"; then fail "$(cat "$errors")"; fi

# The run stops at its first failed download.
: >access.log
fresh downloadfailed method=custom kernelfile=http://files.test/missing initrdfile=http://files.test/live.iso
same 1 "$(wc -l <access.log)"
absent $drive/syslinux.cfg

# Whichever download fails, a working drive stays as it was.
fresh success isofile=live.iso
working=$(treeof $drive)
ends downloadfailed targetdrive=/dev/sdb1 isofile=$faults/cut
ends downloadfailed targetdrive=/dev/sdb1 isofile=$faults/big404
ends downloadfailed targetdrive=/dev/sdb1 isofile=http://files.test/missing.iso
ends downloadfailed targetdrive=/dev/sdb1 imgfile=$faults/cut
ends downloadfailed targetdrive=/dev/sdb1 method=custom kernelfile=http://files.test/live.iso initrdfile=$faults/cut
same "$working" "$(treeof $drive)"

put www/netbootcd/NetbootCD-current.iso <live.iso
fresh success distribution=NetbootCD
holds $drive/syslinux.cfg "menu label ^Try it"

put www/iso/cooking/slitaz-cooking.iso <live.iso
put www/iso/cooking/zz-other.iso <<<"not this one"
fresh success distribution=slitaz version=cooking
cmp marker.img $drive/brvinit

images=www/debian/dists/testing/main/installer-amd64/current/images/hd-media
put $images/vmlinuz <"$kernel"
put $images/initrd.gz <marker.img
fresh success distribution=Debian version=Testing_HdMedia_x64
cmp "$kernel" $drive/brvkern
cmp marker.img $drive/brvinit

# A server that answers a missing file with a web page and status 200.
{ echo '<!DOCTYPE html><title>Not found</title>' && head -c 700000 /dev/zero; } |
    put www/pub/micro/pc-stuff/freedos/files/distributions/1.0/fdboot.img
fresh downloadfailed distribution=FreeDOS
says "The server sent a web page in place of the file."
put www/pub/micro/pc-stuff/freedos/files/distributions/1.0/fdboot.img <floppy.img
fresh success distribution=FreeDOS
cmp /usr/lib/syslinux/memdisk $drive/brvkern
cmp floppy.img $drive/brvinit

fresh downloadfailed distribution=Zenwalk
says "Download of Zenwalk 5.2 from  failed."
says "No server is known for this entry."

# No partial match is better than a plainly wrong one.
release=www/xubuntu/releases/18.04/release
for name in 12.04-desktop-amd64 18.04-server-amd64 18.04-desktop-arm64; do put $release/xubuntu-$name.iso <live.iso; done
fresh downloadfailed distribution=Xubuntu version=18.04_Live_x64
says "No mirror has a matching file."
put $release/xubuntu-18.04.5-desktop-i386.iso <live.iso
fresh success distribution=Xubuntu version=18.04_Live_x64
# Nor is a signature beside the image, or an installer beside the live system.
for name in x86_64.iso.sig x86_64.iso.torrent bootstrap-x86_64.tar.gz; do
    put www/archlinux/iso/latest/archlinux-$name <live.iso
done
fresh downloadfailed "distribution=Arch Linux" version=core_x64
says "No mirror has a matching file."
for name in LiveDVD bin-DVD2 minimal netinstall; do put www/centos/6/isos/i386/CentOS-6.10-i386-$name.iso <<<"not this one"; done
put www/centos/6/isos/i386/CentOS-6.10-i386-LiveDVD.iso <live.iso
fresh success distribution=CentOS version=6_Live

# A server cannot send escape codes to the terminal.
printf 'content="0;url=http://files.test/\033]0;a\007\302\233b"' | put www/escape
fresh downloadfailed isofile=http://files.test/escape
says "http://files.test/]0;ab failed."

same "43 Arch Linux 3CX" "$("$BRINVALE_PROGRAM" action=listdistros | awk 'NR == 1 { first = $0 } END { print NR, first, $0 }')"
same "== Select Version ==" "$("$BRINVALE_PROGRAM" action=listversions)"
same $'2008.05.26\n2011.05.11' "$("$BRINVALE_PROGRAM" distribution=ntpasswd action=listversions)"

# The example of the documentation, made into a custom build.
install -D "$BRINVALE_PROGRAM" custom/brinvale
BRINVALE_PROGRAM=$PWD/custom/brinvale
/usr/lib/qt6/bin/lrelease -silent "$BRINVALE_PROJECT/docs/custom-build.ts" -qm custom/brinvale_en.qm
same $'Example Linux\nExample Rescue' "$("$BRINVALE_PROGRAM" action=listdistros)"
same $'1.0\n2.0_Live\n2.0_Live_x64' "$("$BRINVALE_PROGRAM" action=listversions)"
put www/linux-2.0-amd64.iso <live.iso
fresh success
cmp "$kernel" $drive/casper/vmlinuz
put www/rescue-3.1-i386.img <floppy.img
fresh success "distribution=Example Rescue"
cmp floppy.img $drive/brvinit

# A signal leaves nothing behind.
mkdir temp
TMPDIR=$PWD/temp "$BRINVALE_PROGRAM" targetdrive=/dev/sdb1 isofile=$faults/drip/100 autoinstall=yes &
waituntil 30 compgen -G 'temp/brinvale-*/files/bv*.tmp' >/dev/null
keptalive() { ss -tno dst :8080 | grep -q keepalive; }
waituntil 30 keptalive || fail "no keep-alive on the connection"
kill $!
wait $! && fail "the status is 0"
rmdir temp

# Closing the window ends the program at once, in the middle of a transfer too, and leaves nothing behind.
startdisplay
mkdir temp
TMPDIR=$PWD/temp "$BRINVALE_PROGRAM" targetdrive=/dev/sdb1 isofile=$faults/drip/100 autoinstall=yes &
program=$!
waituntil 30 compgen -G 'temp/brinvale-*/files/bv*.tmp' >/dev/null
same 700 "$(stat -c %a temp/*)"
closewindow "Example Drive Maker"
timeout 5 tail --pid=$program -f /dev/null
wait $program
rmdir temp

wait $silent
wait $slow
wait $unconfirmed
