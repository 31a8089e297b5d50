#!/usr/bin/env bash
# A catalogue entry, found by the mirror search and fetched over TLS, ends on a drive that boots.
. "$(dirname "$0")/../support/guest.sh"
. "$(dirname "$0")/../support/servers.sh"

trustnames "$(server slitaz.server)"
makeliveiso
put www/iso/stable/slitaz-4.0.iso <live.iso

fromcatalogue() {
    startnginx
    plugin stick
    ends success "targetdrive=$device" distribution=SliTaz
    umount "$drive"
}

makedrive stick vfat
makeguest
inguest fromcatalogue stick
boots stick
