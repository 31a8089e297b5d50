#!/usr/bin/env bash
# A small archive cannot make a run take long or take much memory.
. "$(dirname "$0")/../support/common.sh"

python3 -W ignore "$BRINVALE_PROJECT/tests/support/craftimages.py"
drive=/media/stick
fakedrive $drive

for row in link:success deep:installfailed bushy:installfailed cases:installfailed variables:success \
    commands:success continued:success includes:success scattered:success labels:success owncfg:installfailed \
    ownline:success calls:success glob:success itself:success; do
    find $drive -mindepth 1 -delete
    line=$(/usr/bin/time -qo cost -f '%e %M' timeout -s KILL 30 "$BRINVALE_PROGRAM" targetdrive=/dev/sdb1 \
        "isofile=${row%:*}.zip" autoinstall=yes 2>errors) || true
    read -r seconds kilobytes <cost
    echo "${row%:*}: $seconds s, $((kilobytes / 1024)) MB"
    same "exitstatus:${row#*:}" "$line"
    [ "$kilobytes" -lt 120000 ] || fail "too much memory"
done
