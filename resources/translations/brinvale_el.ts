<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>QObject</name>
    <message>
        <source>LeftToRight</source>
        <extracomment>Not shown. Translate as &quot;RightToLeft&quot; for a language that is written that way.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brinvale</name>
    <message>
        <source>Open Disk Image File</source>
        <translation>Άνοιγμα αρχείου εικόνας δίσκου</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Όλα τα αρχεία</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>Δισκέτα</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>Άνοιγμα αρχείου πυρήνα</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Άνοιγμα αρχείου initrd</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Άνοιγμα αρχείου ρυθμίσεων φορτωτή εκκίνησης</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>Συνδέστε μια μονάδα USB</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>Δεν βρέθηκαν μονάδες USB. Αν έχετε ήδη συνδέσει κάποια, δοκιμάστε να τη διαμορφώσετε ξανά ως FAT32.</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>Η μονάδα %1 δεν έχει προσαρτηθεί</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>Πρέπει πρώτα να προσαρτήσετε τη μονάδα USB %1 σε ένα σημείο προσάρτησης. Οι περισσότερες διανομές το κάνουν αυτόματα μόλις αφαιρέσετε και συνδέσετε ξανά τη μονάδα.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Επιλέξτε διανομή</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Πρέπει να επιλέξετε μια διανομή για φόρτωση.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Επιλέξτε αρχείο εικόνας δίσκου</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Πρέπει να επιλέξετε ένα αρχείο εικόνας δίσκου για φόρτωση.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Επιλέξτε αρχείο πυρήνα ή/και initrd</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Πρέπει να επιλέξετε ένα αρχείο πυρήνα ή/και initrd για φόρτωση.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Το αρχείο εικόνας δίσκου δεν βρέθηκε</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Το καθορισμένο αρχείο εικόνας δίσκου %1 δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Το αρχείο πυρήνα δεν βρέθηκε</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Το καθορισμένο αρχείο πυρήνα %1 δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Το αρχείο initrd δεν βρέθηκε</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Το καθορισμένο αρχείο initrd %1 δεν υπάρχει.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Λήφθηκαν:&lt;/b&gt; %1 από %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Αντιγράφηκαν:&lt;/b&gt; %1 από %2</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(σε εξέλιξη)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(έγινε)</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>Το %1 υπάρχει ήδη. Να αντικατασταθεί;</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Το αρχείο %1 υπάρχει ήδη. Πατήστε «Ναι σε όλα» (Yes to All) για να αντικατασταθεί χωρίς να ερωτηθείτε ξανά, «Ναι» (Yes) για να επιβεβαιώνετε την αντικατάσταση κάθε αρχείου χωριστά ή «Όχι» (No) για να διατηρήσετε την υπάρχουσα έκδοση. Αν έχετε αμφιβολίες, πατήστε «Ναι σε όλα».</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>Ο χώρος στο %1 εξαντλήθηκε. Να διακοπεί η εγκατάσταση;</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>Ο χώρος στον κατάλογο %1 εξαντλήθηκε. Πατήστε «Ναι» (Yes) για να διακόψετε την εγκατάσταση, «Όχι» (No) για να αγνοήσετε αυτό το σφάλμα και να επιχειρήσετε να συνεχίσετε ή «Όχι σε όλα» (No to All) για να αγνοήσετε όλα τα σφάλματα έλλειψης χώρου.</translation>
    </message>
    <message>
        <source>either</source>
        <translation>οποιονδήποτε από τους δύο τρόπους εγκατάστασης</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>την εγκατάσταση LiveUSB με μόνιμη αποθήκευση</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>Το %1 δεν βρέθηκε</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>Το %1 δεν βρέθηκε. Απαιτείται για %2.
Εγκαταστήστε το πακέτο «%3» ή το αντίστοιχο της διανομής σας.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Επιλέξτε έκδοση ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, the Live Drive Maker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Καλώς ήρθατε στο &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, το εργαλείο δημιουργίας μονάδων live. Χρήση:&lt;ol&gt;&lt;li&gt;Επιλέξτε διανομή και έκδοση για λήψη από την παραπάνω λίστα ή καθορίστε παρακάτω χειροκίνητα τα αρχεία για φόρτωση.&lt;/li&gt;&lt;li&gt;Επιλέξτε τύπο εγκατάστασης και πατήστε «Εντάξει» για να ξεκινήσετε.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Επιλέξτε διανομή ==</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>Μονάδα USB</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>Σκληρός δίσκος</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Εξαγωγή συμπιεσμένου ISO:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>Εξαγωγή ρυθμίσεων φορτωτή εκκίνησης</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>Εντοπισμός αρχείου πυρήνα στο %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>Εντοπισμός αρχείου initrd στο %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>Αντιγραφή αρχείου πυρήνα από το %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>Αντιγραφή αρχείου initrd από το %1</translation>
    </message>
    <message>
        <source>The disk image %1 holds an unsafe file name: %2</source>
        <translation>Η εικόνα δίσκου %1 περιέχει μη ασφαλές όνομα αρχείου: %2</translation>
    </message>
    <message>
        <source>Could not read the disk image %1.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση της εικόνας δίσκου %1.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Εξαγωγή αρχείων, παρακαλώ περιμένετε...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Αρχειοθήκη:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Προέλευση:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Προορισμός:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Εξήχθησαν:&lt;/b&gt; 0 από %1 αρχεία</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Προέλευση:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Προορισμός:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Εξήχθησαν:&lt;/b&gt; %1 από %2 αρχεία</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>Προετοιμασία μόνιμης αποθήκευσης</translation>
    </message>
    <message>
        <source>Could not format the persistence file %1.</source>
        <translation>Δεν ήταν δυνατή η διαμόρφωση του αρχείου μόνιμης αποθήκευσης %1.</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>Συγχρονισμός συστημάτων αρχείων</translation>
    </message>
    <message>
        <source>After rebooting, select the Brinvale menu entry to boot.%1</source>
        <translation>Μετά την επανεκκίνηση, επιλέξτε την καταχώριση Brinvale στο μενού εκκίνησης.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>Μετά την επανεκκίνηση, επιλέξτε εκκίνηση από USB στο μενού εκκίνησης του BIOS.%1</translation>
    </message>
    <message>
        <source>This computer does not start with GRUB: %1 does not exist.</source>
        <translation>Αυτός ο υπολογιστής δεν ξεκινά με το GRUB: το %1 δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>Ρύθμιση του grub2 στο %1</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>Ρύθμιση του grub στο %1</translation>
    </message>
    <message>
        <source>Could not mark the partition %1 as active.</source>
        <translation>Δεν ήταν δυνατή η σήμανση της κατάτμησης %1 ως ενεργής.</translation>
    </message>
    <message>
        <source>%1 has a GPT partition table, but an MBR partition table is needed.</source>
        <translation>Το %1 έχει πίνακα κατατμήσεων GPT, αλλά απαιτείται πίνακας κατατμήσεων MBR.</translation>
    </message>
    <message>
        <source>Could not write the boot code to %1.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή του κώδικα εκκίνησης στο %1.</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>Εγκατάσταση του extlinux στο %1</translation>
    </message>
    <message>
        <source>Could not install the boot loader on %1.</source>
        <translation>Δεν ήταν δυνατή η εγκατάσταση του φορτωτή εκκίνησης στο %1.</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>Εγκατάσταση του syslinux στο %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>Λήψη αρχείων, παρακαλώ περιμένετε...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Προέλευση:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Προορισμός:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Λήφθηκαν:&lt;/b&gt; 0 byte</translation>
    </message>
    <message>
        <source>The file is too small: %1</source>
        <translation>Το αρχείο είναι πολύ μικρό: %1</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Αναζήτηση στο &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>%1/%2 αντιστοιχίες στο &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No entry of the boot menu has its kernel on %1.</source>
        <translation>Καμία καταχώριση του μενού εκκίνησης δεν έχει τον πυρήνα της στο %1.</translation>
    </message>
    <message>
        <source>These files could not be written to %1: %2</source>
        <translation>Δεν ήταν δυνατή η εγγραφή αυτών των αρχείων στο %1: %2</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>Η λήψη του %1 %2 από το %3 απέτυχε. Δοκιμάστε να κατεβάσετε το αρχείο ISO απευθείας από τον ιστότοπο και να το ορίσετε μέσω της επιλογής «Εικόνα δίσκου».</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>Δεν ήταν δυνατή η αντιγραφή του %1 στο %2.</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>Αντιγραφή αρχείου, παρακαλώ περιμένετε...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Αντιγράφηκαν:&lt;/b&gt; 0 byte</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση του %1.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή του %1.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>Δεν ήταν δυνατή η αφαίρεση του %1.</translation>
    </message>
    <message>
        <source>The installation was aborted because %1 is out of space.</source>
        <translation>Η εγκατάσταση διακόπηκε επειδή εξαντλήθηκε ο χώρος στο %1.</translation>
    </message>
    <message>
        <source>The Live version allows for booting in Live mode, from which the installer can optionally be launched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The default version allows for both installation over the internet (FTP), or offline installation using pre-downloaded installation ISO files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Live version loads the entire system into RAM and boots from memory, so installation is not required but optional.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Live version allows for booting in Live mode, from which malware scans can be launched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is booted and run in live mode; no installation is required to use it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 simply boots and runs; no installation is required to use it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The NetInstall version allows for installation over FTP, and can install Kubuntu and other official Ubuntu derivatives. If you would like to use a pre-downloaded alternate (not desktop) install iso, use the HdMedia option, and then place the alternate install iso file on the root directory of your hard drive or USB drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arch Linux starts from a minimal base and is updated continuously. It suits users who like to put their system together themselves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The default version allows for installation over the internet (FTP).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BackTrack gathers the tools that security testers use to audit computers and networks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CentOS is built by its community from the sources of Red Hat Enterprise Linux, mainly for servers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CloneZilla copies, saves and restores whole disks and single partitions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damn Small Linux fits a working desktop into about 50 MB and runs on very old computers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debian is a general-purpose system made by volunteers, known for its stability and its large choice of packages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The NetInstall version allows for installation over FTP. If you would like to use a pre-downloaded install iso, use the HdMedia option, and then place the install iso file on the root directory of your hard drive or USB drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dreamlinux is a Brazilian desktop system built on Debian, ready to play music and video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dr.Web AntiVirus checks and cleans a computer without starting the system installed on it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elive puts the Enlightenment desktop on Debian and stays quick on modest hardware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fedora brings recent free software to desktops and developers, with a new release about twice a year.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The NetInstall version allows for both installation over the internet (FTP), or offline installation using pre-downloaded installation ISO files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeBSD descends from Berkeley Unix and is widely used for servers and network equipment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeDOS runs DOS programs, such as old games and firmware updaters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See the &lt;a href=&quot;%1&quot;&gt;manual&lt;/a&gt; for installation details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeNAS turns a computer into a file server that is managed from a web browser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The LiveCD version creates a RAM drive for FreeNAS, and uses a FAT formatted floppy disk or USB key for saving the configuration file. The embedded version allows installation to hard disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frugalware is a plainly built distribution for people who feel at home on the command line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The default option allows for both installation over the internet (FTP), or offline installation using pre-downloaded installation ISO files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GeeXboX is an Embedded Linux Media Center Distribution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gNewSense is for those who want nothing but free software, down to the drivers and firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gujin is a boot loader that looks through the disks and offers the systems it finds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaspersky Rescue Disk removes malware from a computer that is too badly infected to clean itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kubuntu is Ubuntu with the KDE desktop and its applications.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LinuxConsole is a small, modular system for games and home use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The 1.0.2010 is latest 1.0, now available on rolling release (run liveuptate to update modules and kernel).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linux Mint builds on Ubuntu and gives newcomers a familiar desktop that needs little setting up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lubuntu is Ubuntu with a very light desktop, for computers with little memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandriva is a desktop distribution from France whose settings are all made with graphical tools.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The NetInstall version allows for installation over the internet (FTP) or via pre-downloaded &lt;a href=&quot;%1&quot;&gt;&quot;Free&quot; iso image files&lt;/a&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MEPIS is a Debian-based distribution. SimplyMEPIS is a user-friendly version based on KDE, while AntiX is a lightweight version for older computers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MEPIS supports booting in Live mode, from which the installer can optionally be launched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NetbootCD offers a menu of distributions, then fetches and starts the chosen network installer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NetbootCD boots and runs in live mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NimbleX is a compact desktop built on Slackware and meant to be carried on a CD or USB drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NimbleX boots in Live mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTPasswd resets the forgotten password of a local Windows account and can edit the registry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>openSUSE serves desktops and servers alike, and is installed and configured with YaST.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ophcrack recovers lost Windows passwords with the help of precomputed tables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parted Magic is a toolbox for creating, resizing and repairing partitions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puppy Linux is a small, quick desktop with the everyday programs included.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sabayon Linux offers Gentoo as a finished desktop, with nothing to compile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The LiteMCE edition is 2 GB, while the full edition will need an 8 GB USB drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salix is a GNU/Linux distribution based on Slackware (fully compatible) that is simple, fast and easy to use.&lt;br/&gt;Like a bonsai, Salix is small, light &amp; the product of infinite care.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The default root password of the live system is &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slax is a portable system that is extended by dropping modules onto its drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SliTaz is a tiny independent distribution that works as a desktop or a small server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart Boot Manager starts a system from a disk or CD drive that the BIOS cannot boot by itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super Grub Disk starts an installed system whose boot loader is broken, and helps to repair it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super OS is an unofficial derivative of Ubuntu which includes additional software by default. Requires a 2GB USB drive to install.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ubuntu is a widely used system for desktops and servers, built on Debian and easy to start with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xPUD starts in seconds and offers little more than a web browser and a media player.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Live version loads the entire system into RAM and boots from memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xubuntu is Ubuntu with the Xfce desktop, which asks less of the hardware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zenwalk is a lean desktop built on Slackware, with one program for each task.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3CX is a specialist, Debian-based Linux distribution designed to run a complete unified communications platform. It provides a complete open standards-based IP PBX and phone system that works with popular SIP trunks and IP phones. It will automatically configure all supported peripherals and it also comes with clients for Windows, OS X, iOS and Android. The ISO image includes a free license for the 3CX PBX edition.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; %2&lt;br/&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Install Notes:&lt;/b&gt; %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
*IMPORTANT* After rebooting, ignore any error messages and select back if prompted for a CD, then go to the main menu, select the &apos;Start Installation&apos; option, choose &apos;Network&apos; as the source, choose &apos;HTTP&apos; as the protocol, enter &apos;%1&apos; when prompted for a server, and enter &apos;%2&apos; when asked for the folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place a Debian install iso file on the root directory of your hard drive or USB drive. These can be obtained from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place an Ubuntu alternate (not desktop) install iso file on the root directory of your hard drive or USB drive. These can be obtained from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image may be incomplete, damaged or encrypted. Download it again, or choose another one.</source>
        <translation>Η εικόνα ίσως είναι ελλιπής, κατεστραμμένη ή κρυπτογραφημένη. Κατεβάστε την ξανά ή επιλέξτε άλλη.</translation>
    </message>
    <message>
        <source>%1 is on the disk that this system runs from. Choose another drive.</source>
        <translation>Το %1 βρίσκεται στον δίσκο από τον οποίο εκτελείται αυτό το σύστημα. Επιλέξτε άλλη μονάδα.</translation>
    </message>
    <message>
        <source>Choose another drive, or copy your files off this one and set it up anew with an MBR partition table and a FAT32 partition.</source>
        <translation>Επιλέξτε άλλη μονάδα ή αντιγράψτε αλλού τα αρχεία σας από αυτήν και διαμορφώστε την εκ νέου με πίνακα κατατμήσεων MBR και μία κατάτμηση FAT32.</translation>
    </message>
    <message>
        <source>%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.</source>
        <translation>Το %1 έχει σύστημα αρχείων τύπου %2, αλλά απαιτείται FAT32, ext2, ext3 ή ext4.</translation>
    </message>
    <message>
        <source>No mirror has a matching file.</source>
        <translation>Κανένας κατοπτρικός διακομιστής δεν έχει αντίστοιχο αρχείο.</translation>
    </message>
    <message>
        <source>No server is known for this entry.</source>
        <translation>Δεν υπάρχει γνωστός διακομιστής για αυτή την καταχώριση.</translation>
    </message>
    <message>
        <source>The server sent a web page in place of the file.</source>
        <translation>Ο διακομιστής έστειλε μια ιστοσελίδα αντί για το αρχείο.</translation>
    </message>
    <message>
        <source>%1 was unmounted during the installation. Mount it again, and start the installation anew.</source>
        <translation>Η μονάδα %1 αποπροσαρτήθηκε κατά την εγκατάσταση. Προσαρτήστε την ξανά και ξεκινήστε την εγκατάσταση από την αρχή.</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>Δεν είναι αρχείο</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, which cannot be read as a file. Choose a file.</source>
        <translation>Το %1 είναι σωλήνωση ή συσκευή και δεν μπορεί να διαβαστεί ως αρχείο. Επιλέξτε ένα αρχείο.</translation>
    </message>
    <message>
        <source>The start option %1 needs a value.</source>
        <translation>Η επιλογή εκκίνησης %1 χρειάζεται μια τιμή.</translation>
    </message>
    <message>
        <source>The start option %1 does not take the value &quot;%2&quot;.</source>
        <translation>Η επιλογή εκκίνησης %1 δεν δέχεται την τιμή «%2».</translation>
    </message>
    <message>
        <source>Give one of these: %1.</source>
        <translation>Δώστε μία από αυτές τις τιμές: %1.</translation>
    </message>
    <message>
        <source>Unknown start option value</source>
        <translation>Άγνωστη τιμή επιλογής εκκίνησης</translation>
    </message>
    <message>
        <source>The start option action=listdistros lists the values there are.</source>
        <translation>Η επιλογή εκκίνησης action=listdistros εμφανίζει τις διαθέσιμες τιμές.</translation>
    </message>
    <message>
        <source>Put it after the start option distribution.</source>
        <translation>Βάλτε την μετά την επιλογή εκκίνησης distribution.</translation>
    </message>
    <message>
        <source>Give the path of a boot configuration file.</source>
        <translation>Δώστε τη διαδρομή ενός αρχείου ρυθμίσεων εκκίνησης.</translation>
    </message>
    <message>
        <source>Could not read the file %1 of the start option %2.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση του αρχείου %1 της επιλογής εκκίνησης %2.</translation>
    </message>
    <message>
        <source>Give a partition, such as /dev/sdb1.</source>
        <translation>Δώστε μια κατάτμηση, όπως /dev/sdb1.</translation>
    </message>
    <message>
        <source>Give a whole number of MB from 0 to %1.</source>
        <translation>Δώστε έναν ακέραιο αριθμό MB από 0 έως %1.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry starts a multiboot kernel, such as Xen, through a module of its own boot loader, and that cannot start from the drive. Choose another image.</source>
        <translation>Η προεπιλεγμένη καταχώριση της εικόνας εκκινεί έναν πυρήνα multiboot, όπως το Xen, μέσω ενός αρθρώματος του δικού της φορτωτή εκκίνησης, και αυτό δεν μπορεί να εκκινήσει από τη μονάδα. Επιλέξτε άλλη εικόνα.</translation>
    </message>
    <message>
        <source>The GRUB menu %1 is a link to %2, which does not exist. Mount the file system that holds it, and start the installation again.</source>
        <translation>Το μενού του GRUB %1 είναι σύνδεσμος προς το %2, το οποίο δεν υπάρχει. Προσαρτήστε το σύστημα αρχείων που το περιέχει και ξεκινήστε ξανά την εγκατάσταση.</translation>
    </message>
    <message>
        <source>There is no GRUB menu to add the entries to: neither %1 nor %2 exists.</source>
        <translation>Δεν υπάρχει μενού του GRUB στο οποίο να προστεθούν οι καταχωρίσεις: δεν υπάρχει ούτε το %1 ούτε το %2.</translation>
    </message>
    <message>
        <source>%1 lies on %2, which is not a plain disk partition. LVM, RAID and encrypted volumes are not supported.</source>
        <translation>Το %1 βρίσκεται στο %2, το οποίο δεν είναι απλή κατάτμηση δίσκου. Δεν υποστηρίζονται LVM, RAID και κρυπτογραφημένοι τόμοι.</translation>
    </message>
    <message>
        <source>/boot holds the files of an earlier installation of %1, but the file %2 that marks it is missing. To remove that installation first, write the two lines &quot;[General]&quot; and &quot;Location=/&quot; into %2, and start %1 again.</source>
        <translation>Το /boot περιέχει τα αρχεία μιας προηγούμενης εγκατάστασης του %1, αλλά λείπει το αρχείο %2 που την επισημαίνει. Για να αφαιρέσετε πρώτα αυτήν την εγκατάσταση, γράψτε στο %2 τις δύο γραμμές «[General]» και «Location=/» και εκκινήστε ξανά το %1.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 has sectors of %2 bytes, but the boot loader needs sectors of %3 bytes, as the drive has.</source>
        <translation>Το σύστημα αρχείων FAT στο %1 έχει τομείς των %2 byte, αλλά ο φορτωτής εκκίνησης χρειάζεται τομείς των %3 byte, όπως αυτούς της μονάδας.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew with the usual settings.</source>
        <translation>Αντιγράψτε αλλού τα αρχεία σας από τη μονάδα και διαμορφώστε την εκ νέου με τις συνήθεις ρυθμίσεις.</translation>
    </message>
    <message>
        <source>The FAT32 file system on %1 has fewer clusters than the boot loader needs.</source>
        <translation>Το σύστημα αρχείων FAT32 στο %1 έχει λιγότερες συστοιχίες (clusters) από όσες χρειάζεται ο φορτωτής εκκίνησης.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew as FAT16, or as FAT32 with smaller clusters.</source>
        <translation>Αντιγράψτε αλλού τα αρχεία σας από τη μονάδα και διαμορφώστε την εκ νέου ως FAT16 ή ως FAT32 με μικρότερες συστοιχίες.</translation>
    </message>
    <message>
        <source>The file system on %1 uses bigalloc, which the boot loader cannot read.</source>
        <translation>Το σύστημα αρχείων στο %1 χρησιμοποιεί bigalloc, και έτσι ο φορτωτής εκκίνησης δεν μπορεί να το διαβάσει.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew without bigalloc.</source>
        <translation>Αντιγράψτε αλλού τα αρχεία σας από τη μονάδα και διαμορφώστε την εκ νέου χωρίς bigalloc.</translation>
    </message>
    <message>
        <source>Another installation is writing to %1. Wait until it has ended, then start this one again.</source>
        <translation>Μια άλλη εγκατάσταση γράφει αυτή τη στιγμή στο %1. Περιμένετε να ολοκληρωθεί και, στη συνέχεια, ξεκινήστε ξανά αυτήν την εγκατάσταση.</translation>
    </message>
    <message>
        <source>Another program keeps writing to %1. Let it finish, then start the installation again.</source>
        <translation>Ένα άλλο πρόγραμμα εξακολουθεί να γράφει στο %1. Αφήστε το να τελειώσει και, στη συνέχεια, ξεκινήστε ξανά την εγκατάσταση.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Δεν είναι κανονικό αρχείο.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry runs a module of its own boot loader that picks another entry by what it finds on the PC, and which entry it picks cannot be told beforehand. Choose another image.</source>
        <translation>Η προεπιλεγμένη καταχώριση της εικόνας εκτελεί ένα άρθρωμα του δικού της φορτωτή εκκίνησης, το οποίο επιλέγει μια άλλη καταχώριση ανάλογα με όσα βρίσκει στον υπολογιστή, και δεν μπορεί να προβλεφθεί εκ των προτέρων ποια καταχώριση θα επιλέξει. Επιλέξτε άλλη εικόνα.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image in a way that cannot be unpacked here. Choose another image.</source>
        <translation>Το %1 είναι αποθηκευμένο στην εικόνα συμπιεσμένο με τρόπο που δεν μπορεί να αποσυμπιεστεί εδώ. Επιλέξτε άλλη εικόνα.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image, and its data is damaged.</source>
        <translation>Το %1 είναι αποθηκευμένο στην εικόνα συμπιεσμένο, και τα δεδομένα του είναι κατεστραμμένα.</translation>
    </message>
    <message>
        <source>A process that this program started to keep %1 safe was stopped while the drive was written. Start the installation again.</source>
        <translation>Μια διεργασία που ξεκίνησε αυτό το πρόγραμμα για να προστατεύει το %1 τερματίστηκε ενώ γινόταν εγγραφή στη μονάδα. Ξεκινήστε ξανά την εγκατάσταση.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 on %2, which has %3 free.</source>
        <translation>Τα αρχεία αυτής της εγκατάστασης χρειάζονται %1 στο %2, όπου είναι ελεύθερα %3.</translation>
    </message>
    <message>
        <source>The installation was stopped before it was finished.</source>
        <translation>Η εγκατάσταση σταμάτησε πριν ολοκληρωθεί.</translation>
    </message>
    <message>
        <source>The image&apos;s boot menu %1 is larger than 1 MiB, so it was not read, and what the image starts cannot be told. Choose another image.</source>
        <translation>Το μενού εκκίνησης %1 της εικόνας είναι μεγαλύτερο από 1 MiB, οπότε δεν διαβάστηκε, και δεν μπορεί να εξακριβωθεί τι εκκινεί η εικόνα. Επιλέξτε άλλη εικόνα.</translation>
    </message>
    <message>
        <source>%1 exists already. A hard-disk installation replaces no file in /boot: move it elsewhere, or install without persistence.</source>
        <translation>Το %1 υπάρχει ήδη. Η εγκατάσταση σε σκληρό δίσκο δεν αντικαθιστά κανένα αρχείο στο /boot: μετακινήστε το αλλού ή κάντε την εγκατάσταση χωρίς μόνιμη αποθήκευση.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 claims more room than its partition has.</source>
        <translation>Το σύστημα αρχείων FAT στο %1 δηλώνει περισσότερο χώρο από όσο έχει η κατάτμησή του.</translation>
    </message>
    <message>
        <source>The FAT16 file system on %1 has more clusters than the boot loader reads as FAT16.</source>
        <translation>Το σύστημα αρχείων FAT16 στο %1 έχει περισσότερες συστοιχίες από όσες μπορεί να διαβάσει ο φορτωτής εκκίνησης ως FAT16.</translation>
    </message>
    <message>
        <source>%1 is too large for the file system on %2, which holds files of up to %3.</source>
        <translation>Το %1 είναι πολύ μεγάλο για το σύστημα αρχείων στο %2, το οποίο χωρά αρχεία έως %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 new files and folders on %2, which has room for %3.</source>
        <translation>Τα αρχεία αυτής της εγκατάστασης χρειάζονται %1 νέα αρχεία και καταλόγους στο %2, όπου υπάρχει χώρος για %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 entries in the top folder of %2, which has %3 free.</source>
        <translation>Τα αρχεία αυτής της εγκατάστασης χρειάζονται %1 καταχωρίσεις στον ριζικό κατάλογο του %2, όπου είναι ελεύθερες %3.</translation>
    </message>
    <message>
        <source>%1 exists already, though no installation of %2 is there to have written it. Move it elsewhere, and start the installation again.</source>
        <translation>Το %1 υπάρχει ήδη, αν και δεν βρίσκεται εκεί καμία εγκατάσταση του %2 που θα μπορούσε να το έχει γράψει. Μετακινήστε το αλλού και ξεκινήστε ξανά την εγκατάσταση.</translation>
    </message>
</context>
<context>
    <name>brinvaleui</name>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>Επιλέξτε από μια λίστα υποστηριζόμενων διανομών</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;Διανομή</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Επιλέξτε την έκδοση της διανομής</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Καθορίστε ένα αρχείο εικόνας δίσκου για φόρτωση</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>&amp;Εικόνα δίσκου</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Καθορίστε χειροκίνητα πυρήνα και initrd για φόρτωση</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Χειροκίνητα</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Επιλέξτε τον τύπο της εικόνας δίσκου</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Καθορίστε ένα αρχείο πυρήνα για φόρτωση</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;Πυρήνας:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Καθορίστε τις παραμέτρους και τις επιλογές που θα δοθούν στον πυρήνα</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>Επι&amp;λογές:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Καθορίστε ένα αρχείο εικόνας δισκέτας, σκληρού δίσκου ή CD (ISO) για φόρτωση</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Επιλογή αρχείου πυρήνα</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Καθορίστε ένα αρχείο initrd για φόρτωση</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Init&amp;rd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Επιλογή αρχείου εικόνας δίσκου</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Επιλογή αρχείου initrd</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Επιλογή αρχείου syslinux.cfg ή isolinux.cfg</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>Χώρος που δεσμεύεται για αρχεία χρήστη τα οποία διατηρούνται μεταξύ επανεκκινήσεων. Λειτουργεί μόνο σε LiveUSB με Ubuntu και παράγωγά του. Αν η τιμή υπερβαίνει τη χωρητικότητα της μονάδας, θα χρησιμοποιηθεί όλος ο διαθέσιμος χώρος.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>Χώρος μόνιμης αποθήκευσης αρχείων (μόνο Ubuntu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Επιλέξτε τον τύπο προορισμού της εγκατάστασης</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Τύπος:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Επιλέξτε τη μονάδα στην οποία θα γίνει η εγκατάσταση</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>&amp;Μονάδα:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Λήψη αρχείων</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Εξαγωγή και αντιγραφή αρχείων</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Εγκατάσταση φορτωτή εκκίνησης</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. Η εγκατάσταση ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>Brinvale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esc</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>uninstaller</name>
    <message>
        <source>Must run as root</source>
        <translation>Απαιτείται εκτέλεση ως root</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>Το %2 πρέπει να εκτελεστεί ως root. Κλείστε το και εκτελέστε το ξανά με την εντολή:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;ή:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>Απεγκατάσταση του %1</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>Το %1 είναι ήδη εγκατεστημένο. Να αφαιρεθεί η υπάρχουσα έκδοση;</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Η απεγκατάσταση ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>Το %1 απεγκαταστάθηκε.</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. Start it again for another try.</source>
        <translation>Δεν ήταν δυνατή η πλήρης αφαίρεση του %1. Εκκινήστε το ξανά για νέα προσπάθεια.</translation>
    </message>
    <message>
        <source>To use %1 without removing the installation, delete the file %2.</source>
        <translation>Για να χρησιμοποιήσετε το %1 χωρίς να αφαιρέσετε την εγκατάσταση, διαγράψτε το αρχείο %2.</translation>
    </message>
    <message>
        <source>The installed files were not found in /boot. If /boot is a partition of its own, mount it and start %1 again.</source>
        <translation>Τα εγκατεστημένα αρχεία δεν βρέθηκαν στο /boot. Αν το /boot είναι ξεχωριστή κατάτμηση, προσαρτήστε την και εκκινήστε ξανά το %1.</translation>
    </message>
</context>
</TS>
