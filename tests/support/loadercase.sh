# shellcheck shell=bash
# Reads a case of tests/image/loaders (its format is in tests/support/bootloaders). The one who sources
# this sets $kernel, the kernel for the case's kernels, and defines "markerinitrd PATH FILE", which writes
# the initrd for each of the case's initrds.

# maketree CASE FOLDER: makes the case's files; sets $loader, $label and $bootfolder.
# shellcheck disable=SC2034,SC2154 # the caller's variables
maketree() {
    local line path="" words
    loader="" label="" bootfolder=""
    rm -rf "$2"
    mkdir -p "$2"
    while IFS= read -r line || [ -n "$line" ]; do
        if [ -z "$path" ] && [[ $line != "== "* ]]; then
            read -ra words <<<"$line"
            [ ${#words[@]} -gt 0 ] || continue
            case ${words[0]} in
            loader) loader=${words[1]} ;;
            label) label=${line#label } ;;
            isolinux) bootfolder=${words[1]} ;;
            kernels) for path in "${words[@]:1}"; do install -D -m 644 "$kernel" "$2/$path"; done ;;
            initrds) for path in "${words[@]:1}"; do
                mkdir -p "$(dirname "$2/$path")"
                markerinitrd "$path" "$2/$path"
            done ;;
            *) echo "$1: an unknown line <$line>" >&2; return 1 ;;
            esac
            path=""
        elif [[ $line == "== "* ]]; then
            path=${line#== }
            mkdir -p "$(dirname "$2/$path")"
            : >"$2/$path"
        else
            printf '%s\n' "$line" >>"$2/$path"
        fi
    done <"$1"
}

