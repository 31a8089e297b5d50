"""Makes, in the current folder, small archives that are meant to be costly to read."""
import zipfile

KERNEL = {"vmlinuz": b"k" * 700000}


def craft(name, members):
    with zipfile.ZipFile(name + ".zip", "w", zipfile.ZIP_DEFLATED) as archive:
        for path, data in {**KERNEL, **members}.items():
            archive.writestr(path, data)


craft("deep", {"d/" * 3000 + "file": "x"})
craft("bushy", {f"{i}/" + "d/" * 98 + "file": "x" for i in range(1500)})
craft("cases", {f"{i:012b}".translate({48: "a", 49: "A"}): "x" for i in range(3000)})
craft("variables", {"grub.cfg": "set v=" + "x" * 8000 + "\n" + "linux a ${v}\n" * 79000})
craft("commands", {"grub.cfg": "set v=" + "x" * 8000 + "\n" + ("linux a ${v};" * 600 + "\n") * 130})
craft("continued", {"grub.cfg": "linux a \\\n" * 50000 + "menuentry x {\nlinux /vmlinuz b \\\n" * 12000})
craft("includes", {"a/isolinux.cfg": "include no.cfg\n" * 69000, **{f"b/{i}.cfg": "" for i in range(8000)}})
craft("scattered", {"a/isolinux.cfg": "".join(f"include /{i % 8000}/c.cfg\n" for i in range(50000)),
                    **{f"{i}/c.cfg": f"label {i}\nkernel /vmlinuz\nappend {i}\n" for i in range(8000)}})
craft("labels", {"a/isolinux.cfg": "kernel vmlinuz\nappend archisolabel=\n" * 5000})
craft("owncfg", {"syslinux.cfg": "label vmlinuz\n" + "x\n" * 10000000})
craft("ownline", {"syslinux.cfg": "label vmlinuz\n" + "vesamenu" * 130000 + " 2"})

craft("calls", {"grub.cfg": "function f {\n  f \"$1$1\" \"$@\"\n  f \"$1\" \"$@\"\n"
                 "  menuentry \"$1\" { linux /vmlinuz $@ ; }\n}\nf x\n"})
craft("glob", {"boot/grub/grub.cfg": "for a in /d/* /d/*; do for b in /d/*/; do for c in /d/*; do\n"
                                     "  menuentry \"$a$b$c\" { linux /vmlinuz $a ; }\ndone; done; done\n",
               **{f"d/{i}": "x" for i in range(20000)}})
craft("itself", {"boot/grub/grub.cfg": "for i in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16; do\n"
                                       "  source /boot/grub/grub.cfg\n  source /boot/grub/other.cfg\n"
                                       "  configfile ${prefix}/other.cfg\ndone\nlinux /vmlinuz once\n",
                 "boot/grub/other.cfg": "for i in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16; do\n"
                                        "  source /boot/grub/grub.cfg\n  source /boot/grub/other.cfg\ndone\n"})

craft("link", {})
with zipfile.ZipFile("link.zip", "a", zipfile.ZIP_DEFLATED, compresslevel=1) as archive:
    link = zipfile.ZipInfo("twice")
    link.external_attr = 0o120777 << 16
    archive.writestr(link, "vmlinuz")
    with archive.open("twice", "w") as member:
        for _ in range(1000):
            member.write(bytes(1000000))
