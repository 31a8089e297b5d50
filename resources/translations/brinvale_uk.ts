<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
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
        <translation>Відкрити файл образу диска</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Усі файли</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>Дискета</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>Відкрити файл ядра</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Відкрити файл initrd</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Відкрити файл налаштувань завантажувача</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>Вставте USB-накопичувач</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>Не знайдено жодного USB-накопичувача. Якщо ви вже вставили накопичувач, спробуйте переформатувати його у FAT32.</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>%1 не змонтовано</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>Спочатку слід змонтувати USB-накопичувач %1. Більшість дистрибутивів зробить це автоматично, якщо вийняти накопичувач і вставити його знову.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Виберіть дистрибутив</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Потрібно вибрати дистрибутив для завантаження.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Виберіть файл образу диска</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Потрібно вибрати файл образу диска для завантаження.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Виберіть файл ядра та/або initrd</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Потрібно вибрати файл ядра та/або initrd для завантаження.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Файл образу диска не знайдено</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Вказаного файлу образу диска %1 не існує.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Файл ядра не знайдено</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Вказаного файлу ядра %1 не існує.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Файл initrd не знайдено</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Вказаного файлу initrd %1 не існує.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Отримано:&lt;/b&gt; %1 з %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Скопійовано:&lt;/b&gt; %1 з %2</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(триває)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(виконано)</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 вже існує. Перезаписати?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Файл %1 вже існує. Натисніть «Так для всіх», щоб перезаписати його й більше не бачити цього запитання, «Так», щоб підтверджувати перезапис кожного файлу окремо, або «Ні», щоб залишити наявну версію. Якщо вагаєтеся, натисніть «Так для всіх».</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>У %1 бракує місця. Перервати встановлення?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>У каталозі %1 бракує місця. Натисніть «Так», щоб перервати встановлення, «Ні», щоб знехтувати цією помилкою і спробувати продовжити, або «Ні для всіх», щоб ігнорувати всі помилки через брак місця.</translation>
    </message>
    <message>
        <source>either</source>
        <translation>будь-якому з двох режимів</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>режимі LiveUSB з постійним сховищем</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 не знайдено</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>%1 не знайдено. Цей компонент потрібен для встановлення в %2.
Встановіть пакунок «%3» або його відповідник у вашому дистрибутиві.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Виберіть версію ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, the Live Drive Maker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Вітаємо у &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt; — програмі для створення Live-носіїв. Як користуватися:&lt;ol&gt;&lt;li&gt;Виберіть у списку вище дистрибутив і версію, які слід отримати, або вкажіть файли вручну нижче.&lt;/li&gt;&lt;li&gt;Виберіть тип встановлення й натисніть «Гаразд», щоб розпочати.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Виберіть дистрибутив ==</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB-накопичувач</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>Жорсткий диск</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Розпакування стисненого образу ISO:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>Видобування налаштувань завантажувача</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>Пошук файлу ядра в %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>Пошук файлу initrd у %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>Копіювання файлу ядра з %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>Копіювання файлу initrd з %1</translation>
    </message>
    <message>
        <source>The disk image %1 holds an unsafe file name: %2</source>
        <translation>Образ диска %1 містить небезпечну назву файлу: %2</translation>
    </message>
    <message>
        <source>Could not read the disk image %1.</source>
        <translation>Не вдалося прочитати образ диска %1.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Видобування файлів, зачекайте...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Архів:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Джерело:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Призначення:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Видобуто файлів:&lt;/b&gt; 0 з %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Джерело:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Призначення:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Видобуто файлів:&lt;/b&gt; %1 з %2</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>Налаштування постійного сховища</translation>
    </message>
    <message>
        <source>Could not format the persistence file %1.</source>
        <translation>Не вдалося відформатувати файл постійного сховища %1.</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>Синхронізація файлових систем</translation>
    </message>
    <message>
        <source>After rebooting, select the Brinvale menu entry to boot.%1</source>
        <translation>Після перезапуску виберіть у меню завантаження пункт Brinvale.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>Після перезапуску виберіть у меню завантаження BIOS запуск з USB.%1</translation>
    </message>
    <message>
        <source>This computer does not start with GRUB: %1 does not exist.</source>
        <translation>Цей комп’ютер завантажується не через GRUB: %1 не існує.</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>Налаштування grub2 на %1</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>Налаштування grub на %1</translation>
    </message>
    <message>
        <source>Could not mark the partition %1 as active.</source>
        <translation>Не вдалося позначити розділ %1 як активний.</translation>
    </message>
    <message>
        <source>%1 has a GPT partition table, but an MBR partition table is needed.</source>
        <translation>%1 має таблицю розділів GPT, а потрібна таблиця розділів MBR.</translation>
    </message>
    <message>
        <source>Could not write the boot code to %1.</source>
        <translation>Не вдалося записати завантажувальний код на %1.</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>Встановлення extlinux на %1</translation>
    </message>
    <message>
        <source>Could not install the boot loader on %1.</source>
        <translation>Не вдалося встановити завантажувач на %1.</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>Встановлення syslinux на %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>Отримання файлів, зачекайте...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Джерело:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Призначення:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Отримано:&lt;/b&gt; 0 байтів</translation>
    </message>
    <message>
        <source>The file is too small: %1</source>
        <translation>Файл замалий: %1</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Пошук у &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>Збігів у &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;: %1/%2</translation>
    </message>
    <message>
        <source>No entry of the boot menu has its kernel on %1.</source>
        <translation>На %1 немає ядра для жодного з пунктів меню завантаження.</translation>
    </message>
    <message>
        <source>These files could not be written to %1: %2</source>
        <translation>Не вдалося записати до %1 такі файли: %2</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>Не вдалося отримати %1 %2 з %3. Спробуйте отримати файл ISO безпосередньо із сайту та вказати його, вибравши варіант «Образ диска».</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>Не вдалося скопіювати %1 до %2.</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>Копіювання файлу, зачекайте...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Скопійовано:&lt;/b&gt; 0 байтів</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>Не вдалося прочитати %1.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>Не вдалося записати %1.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>Не вдалося вилучити %1.</translation>
    </message>
    <message>
        <source>The installation was aborted because %1 is out of space.</source>
        <translation>Встановлення перервано, оскільки в %1 бракує місця.</translation>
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
        <translation>Можливо, образ неповний, пошкоджений або зашифрований. Отримайте його ще раз або виберіть інший.</translation>
    </message>
    <message>
        <source>%1 is on the disk that this system runs from. Choose another drive.</source>
        <translation>%1 розташовано на диску, з якого запущено цю систему. Виберіть інший диск.</translation>
    </message>
    <message>
        <source>Choose another drive, or copy your files off this one and set it up anew with an MBR partition table and a FAT32 partition.</source>
        <translation>Виберіть інший диск або скопіюйте свої файли з цього в інше місце й розмітьте його заново, створивши таблицю розділів MBR і розділ FAT32.</translation>
    </message>
    <message>
        <source>%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.</source>
        <translation>%1 містить файлову систему типу %2, а потрібна FAT32, ext2, ext3 або ext4.</translation>
    </message>
    <message>
        <source>No mirror has a matching file.</source>
        <translation>На жодному дзеркалі немає відповідного файлу.</translation>
    </message>
    <message>
        <source>No server is known for this entry.</source>
        <translation>Для цього пункту не відомо жодного сервера.</translation>
    </message>
    <message>
        <source>The server sent a web page in place of the file.</source>
        <translation>Сервер надіслав вебсторінку замість файлу.</translation>
    </message>
    <message>
        <source>%1 was unmounted during the installation. Mount it again, and start the installation anew.</source>
        <translation>Під час встановлення %1 було відмонтовано. Змонтуйте його знову та почніть встановлення спочатку.</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>Це не файл</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, which cannot be read as a file. Choose a file.</source>
        <translation>%1 — це канал або пристрій, який не можна прочитати як файл. Виберіть файл.</translation>
    </message>
    <message>
        <source>The start option %1 needs a value.</source>
        <translation>Для параметра запуску %1 потрібно вказати значення.</translation>
    </message>
    <message>
        <source>The start option %1 does not take the value &quot;%2&quot;.</source>
        <translation>Параметр запуску %1 не приймає значення «%2».</translation>
    </message>
    <message>
        <source>Give one of these: %1.</source>
        <translation>Вкажіть одне з таких значень: %1.</translation>
    </message>
    <message>
        <source>Unknown start option value</source>
        <translation>Невідоме значення параметра запуску</translation>
    </message>
    <message>
        <source>The start option action=listdistros lists the values there are.</source>
        <translation>Параметр запуску action=listdistros виводить список допустимих значень.</translation>
    </message>
    <message>
        <source>Put it after the start option distribution.</source>
        <translation>Вкажіть його після параметра запуску distribution.</translation>
    </message>
    <message>
        <source>Give the path of a boot configuration file.</source>
        <translation>Вкажіть шлях до файлу налаштувань завантажувача.</translation>
    </message>
    <message>
        <source>Could not read the file %1 of the start option %2.</source>
        <translation>Не вдалося прочитати файл %1, вказаний у параметрі запуску %2.</translation>
    </message>
    <message>
        <source>Give a partition, such as /dev/sdb1.</source>
        <translation>Вкажіть розділ, наприклад /dev/sdb1.</translation>
    </message>
    <message>
        <source>Give a whole number of MB from 0 to %1.</source>
        <translation>Вкажіть ціле число мегабайтів (MB) від 0 до %1.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry starts a multiboot kernel, such as Xen, through a module of its own boot loader, and that cannot start from the drive. Choose another image.</source>
        <translation>Типовий пункт меню образу запускає multiboot-ядро, наприклад Xen, через модуль власного завантажувача образу, а так запустити систему з накопичувача неможливо. Виберіть інший образ.</translation>
    </message>
    <message>
        <source>The GRUB menu %1 is a link to %2, which does not exist. Mount the file system that holds it, and start the installation again.</source>
        <translation>Меню GRUB %1 є посиланням на файл %2, якого не існує. Змонтуйте файлову систему, на якій він розташований, і почніть встановлення знову.</translation>
    </message>
    <message>
        <source>There is no GRUB menu to add the entries to: neither %1 nor %2 exists.</source>
        <translation>Немає меню GRUB, до якого можна додати пункти: не існує ні %1, ні %2.</translation>
    </message>
    <message>
        <source>%1 lies on %2, which is not a plain disk partition. LVM, RAID and encrypted volumes are not supported.</source>
        <translation>%1 розташовано на пристрої %2, який не є звичайним розділом диска. LVM, RAID і зашифровані томи не підтримуються.</translation>
    </message>
    <message>
        <source>/boot holds the files of an earlier installation of %1, but the file %2 that marks it is missing. To remove that installation first, write the two lines &quot;[General]&quot; and &quot;Location=/&quot; into %2, and start %1 again.</source>
        <translation>У /boot є файли попереднього встановлення %1, але немає файлу %2, який його позначає. Щоб спершу вилучити це встановлення, запишіть у %2 два рядки: «[General]» і «Location=/», і запустіть %1 знову.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 has sectors of %2 bytes, but the boot loader needs sectors of %3 bytes, as the drive has.</source>
        <translation>Файлова система FAT на %1 має сектори розміром %2 байтів, а завантажувачу потрібні сектори розміром %3 байтів, як у самого диска.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew with the usual settings.</source>
        <translation>Скопіюйте свої файли з диска в інше місце й відформатуйте його заново з типовими параметрами.</translation>
    </message>
    <message>
        <source>The FAT32 file system on %1 has fewer clusters than the boot loader needs.</source>
        <translation>У файловій системі FAT32 на %1 менше кластерів, ніж потрібно завантажувачу.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew as FAT16, or as FAT32 with smaller clusters.</source>
        <translation>Скопіюйте свої файли з диска в інше місце й відформатуйте його заново у FAT16 або у FAT32 з меншими кластерами.</translation>
    </message>
    <message>
        <source>The file system on %1 uses bigalloc, which the boot loader cannot read.</source>
        <translation>Файлова система на %1 використовує bigalloc, а таку файлову систему завантажувач прочитати не може.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew without bigalloc.</source>
        <translation>Скопіюйте свої файли з диска в інше місце й відформатуйте його заново без bigalloc.</translation>
    </message>
    <message>
        <source>Another installation is writing to %1. Wait until it has ended, then start this one again.</source>
        <translation>На %1 зараз записує дані інше встановлення. Дочекайтеся його завершення, а потім почніть це встановлення знову.</translation>
    </message>
    <message>
        <source>Another program keeps writing to %1. Let it finish, then start the installation again.</source>
        <translation>Інша програма й далі записує дані в %1. Дочекайтеся, поки вона завершить роботу, а потім почніть встановлення знову.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Це не звичайний файл.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry runs a module of its own boot loader that picks another entry by what it finds on the PC, and which entry it picks cannot be told beforehand. Choose another image.</source>
        <translation>Типовий пункт меню образу запускає модуль власного завантажувача образу, який вибирає інший пункт залежно від того, що знайде на комп’ютері, і який пункт він вибере, заздалегідь сказати неможливо. Виберіть інший образ.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image in a way that cannot be unpacked here. Choose another image.</source>
        <translation>Файл %1 зберігається в образі у стисненому вигляді, який тут неможливо розпакувати. Виберіть інший образ.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image, and its data is damaged.</source>
        <translation>Файл %1 зберігається в образі у стисненому вигляді, і його дані пошкоджено.</translation>
    </message>
    <message>
        <source>A process that this program started to keep %1 safe was stopped while the drive was written. Start the installation again.</source>
        <translation>Процес, який ця програма запустила для захисту %1, було зупинено під час запису на накопичувач. Почніть встановлення знову.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 on %2, which has %3 free.</source>
        <translation>Файлам цього встановлення потрібно %1 на %2, а там вільно %3.</translation>
    </message>
    <message>
        <source>The installation was stopped before it was finished.</source>
        <translation>Встановлення було зупинено до його завершення.</translation>
    </message>
    <message>
        <source>The image&apos;s boot menu %1 is larger than 1 MiB, so it was not read, and what the image starts cannot be told. Choose another image.</source>
        <translation>Меню завантаження образу %1 більше за 1 MiB, тому його не прочитано, і визначити, що запускає образ, неможливо. Виберіть інший образ.</translation>
    </message>
    <message>
        <source>%1 exists already. A hard-disk installation replaces no file in /boot: move it elsewhere, or install without persistence.</source>
        <translation>%1 уже існує. Встановлення на жорсткий диск не замінює жодного файлу в /boot: перемістіть цей файл деінде або виконайте встановлення без постійного сховища.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 claims more room than its partition has.</source>
        <translation>Файлова система FAT на %1 вказує більший розмір, ніж має її розділ.</translation>
    </message>
    <message>
        <source>The FAT16 file system on %1 has more clusters than the boot loader reads as FAT16.</source>
        <translation>У файловій системі FAT16 на %1 більше кластерів, ніж завантажувач може прочитати як FAT16.</translation>
    </message>
    <message>
        <source>%1 is too large for the file system on %2, which holds files of up to %3.</source>
        <translation>%1 завеликий для файлової системи на %2, яка вміщує файли розміром не більше %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 new files and folders on %2, which has room for %3.</source>
        <translation>Файлам цього встановлення потрібно %1 нових файлів і каталогів на %2, а місця там вистачає лише на %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 entries in the top folder of %2, which has %3 free.</source>
        <translation>Файлам цього встановлення потрібно %1 записів у кореневому каталозі %2, а вільних записів там %3.</translation>
    </message>
    <message>
        <source>%1 exists already, though no installation of %2 is there to have written it. Move it elsewhere, and start the installation again.</source>
        <translation>%1 уже існує, хоча немає встановлення %2, яке могло б його записати. Перемістіть цей файл деінде й почніть встановлення знову.</translation>
    </message>
</context>
<context>
    <name>brinvaleui</name>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>Вибрати зі списку підтримуваних дистрибутивів</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;Дистрибутив</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Виберіть версію дистрибутива</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Вказати файл образу диска для завантаження</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>&amp;Образ диска</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Вручну вказати ядро та initrd для завантаження</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Вручну</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Виберіть тип образу диска</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Вкажіть файл ядра для завантаження</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;Ядро:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Вкажіть параметри та ключі, які слід передати ядру</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;Параметри:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Вкажіть для завантаження файл образу дискети, жорсткого диска або компакт-диска (ISO)</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Вибрати файл ядра</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Вкажіть файл initrd для завантаження</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Init&amp;rd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Вибрати файл образу диска</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Вибрати файл initrd</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Вибрати файл syslinux.cfg або isolinux.cfg</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>Місце для файлів користувача, які зберігаються між перезапусками. Працює лише для LiveUSB з Ubuntu та похідними системами. Якщо значення перевищує місткість накопичувача, буде використано все доступне місце.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>Місце для файлів між перезапусками (лише Ubuntu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Виберіть тип цільового пристрою</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Тип:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Виберіть диск для встановлення</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>Д&amp;иск:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Отримання файлів</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Видобування та копіювання файлів</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Встановлення завантажувача</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. Встановлення завершено</translation>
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
        <translation>Потрібні права root</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 слід запускати з правами root. Закрийте програму й запустіть її знову командою:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;або:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>Вилучення %1</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 вже встановлено. Вилучити наявну версію?</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Вилучення завершено</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>%1 вилучено.</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. Start it again for another try.</source>
        <translation>Не вдалося повністю вилучити %1. Запустіть програму знову, щоб повторити спробу.</translation>
    </message>
    <message>
        <source>To use %1 without removing the installation, delete the file %2.</source>
        <translation>Щоб користуватися %1, не вилучаючи встановленої системи, вилучіть файл %2.</translation>
    </message>
    <message>
        <source>The installed files were not found in /boot. If /boot is a partition of its own, mount it and start %1 again.</source>
        <translation>Встановлених файлів не знайдено в /boot. Якщо /boot є окремим розділом, змонтуйте його та запустіть %1 знову.</translation>
    </message>
</context>
</TS>
