<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ml">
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
        <translation>ഡിസ്ക് ഇമേജ് ഫയൽ തുറക്കുക</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>എല്ലാ ഫയലുകളും</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>ഫ്ലോപ്പി</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>കേർണൽ ഫയൽ തുറക്കുക</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>എല്ലാ ഫയലുകളും (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>initrd ഫയൽ തുറക്കുക</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>ബൂട്ട് ലോഡറിന്റെ ക്രമീകരണ ഫയൽ തുറക്കുക</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>ഒരു USB ഫ്ലാഷ് ഡ്രൈവ് ഘടിപ്പിക്കുക</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>USB ഫ്ലാഷ് ഡ്രൈവുകളൊന്നും കണ്ടെത്തിയില്ല. USB ഡ്രൈവ് ഇതിനകം ഘടിപ്പിച്ചിട്ടുണ്ടെങ്കിൽ, അത് FAT32 ആയി വീണ്ടും ഫോർമാറ്റ് ചെയ്തുനോക്കുക.</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>%1 മൗണ്ട് ചെയ്തിട്ടില്ല</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>ആദ്യം %1 എന്ന USB ഡ്രൈവ് ഒരു മൗണ്ട് പോയിന്റിൽ മൗണ്ട് ചെയ്യണം. USB ഡ്രൈവ് ഊരി വീണ്ടും ഘടിപ്പിച്ചാൽ മിക്ക വിതരണങ്ങളും ഇത് സ്വയം ചെയ്യും.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>ഒരു വിതരണം തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>ലോഡ് ചെയ്യാൻ ഒരു വിതരണം തിരഞ്ഞെടുക്കണം.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>ഒരു ഡിസ്ക് ഇമേജ് ഫയൽ തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>ലോഡ് ചെയ്യാൻ ഒരു ഡിസ്ക് ഇമേജ് ഫയൽ തിരഞ്ഞെടുക്കണം.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>കേർണൽ ഫയലോ initrd ഫയലോ രണ്ടുമോ തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>ലോഡ് ചെയ്യാൻ കേർണൽ ഫയലോ initrd ഫയലോ രണ്ടുമോ തിരഞ്ഞെടുക്കണം.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>ഡിസ്ക് ഇമേജ് ഫയൽ കണ്ടെത്തിയില്ല</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>നൽകിയ ഡിസ്ക് ഇമേജ് ഫയൽ %1 നിലവിലില്ല.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>കേർണൽ ഫയൽ കണ്ടെത്തിയില്ല</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>നൽകിയ കേർണൽ ഫയൽ %1 നിലവിലില്ല.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>initrd ഫയൽ കണ്ടെത്തിയില്ല</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>നൽകിയ initrd ഫയൽ %1 നിലവിലില്ല.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;ഡൗൺലോഡ് ചെയ്തത്:&lt;/b&gt; %2-ൽ %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;പകർത്തിയത്:&lt;/b&gt; %2-ൽ %1</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(നടക്കുന്നു)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(കഴിഞ്ഞു)</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 നിലവിലുണ്ട്, മാറ്റിയെഴുതണോ?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>%1 എന്ന ഫയൽ നിലവിലുണ്ട്. ഇനി ചോദിക്കാതെ മാറ്റിയെഴുതാൻ &apos;എല്ലാത്തിനും അതെ&apos; (Yes to All), ഫയലുകൾ ഓരോന്നായി മാറ്റിയെഴുതാൻ &apos;അതെ&apos; (Yes), നിലവിലുള്ള പതിപ്പ് നിലനിർത്താൻ &apos;വേണ്ട&apos; (No) അമർത്തുക. സംശയമുണ്ടെങ്കിൽ &apos;എല്ലാത്തിനും അതെ&apos; അമർത്തുക.</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>%1-ൽ സ്ഥലമില്ല, ഇൻസ്റ്റലേഷൻ നിർത്തണോ?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>%1 എന്ന ഡയറക്ടറിയിൽ സ്ഥലമില്ല. ഇൻസ്റ്റലേഷൻ നിർത്താൻ &apos;അതെ&apos; (Yes), ഈ പിശക് അവഗണിച്ച് ഇൻസ്റ്റലേഷൻ തുടർന്നുനോക്കാൻ &apos;വേണ്ട&apos; (No), സ്ഥലക്കുറവ് മൂലമുള്ള എല്ലാ പിശകുകളും അവഗണിക്കാൻ &apos;എല്ലാത്തിനും വേണ്ട&apos; (No to All) അമർത്തുക.</translation>
    </message>
    <message>
        <source>either</source>
        <translation>ഏത് രീതിയിലും</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>LiveUSB സ്ഥിരസംഭരണ രീതിയിൽ</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 കണ്ടെത്തിയില്ല</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>%1 കണ്ടെത്തിയില്ല. %2 ഇൻസ്റ്റാൾ ചെയ്യാൻ ഇത് ആവശ്യമാണ്.
&quot;%3&quot; പാക്കേജോ നിങ്ങളുടെ വിതരണത്തിലെ തത്തുല്യമായ പാക്കേജോ ഇൻസ്റ്റാൾ ചെയ്യുക.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== പതിപ്പ് തിരഞ്ഞെടുക്കുക ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, the Live Drive Maker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>ലൈവ് ഡ്രൈവ് നിർമ്മാണ ഉപകരണമായ &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;-ലേക്ക് സ്വാഗതം. ഉപയോഗക്രമം:&lt;ol&gt;&lt;li&gt;ഡൗൺലോഡ് ചെയ്യേണ്ട വിതരണവും പതിപ്പും മുകളിലെ പട്ടികയിൽ നിന്ന് തിരഞ്ഞെടുക്കുക, അല്ലെങ്കിൽ ലോഡ് ചെയ്യേണ്ട ഫയലുകൾ താഴെ നേരിട്ട് നൽകുക.&lt;/li&gt;&lt;li&gt;ഇൻസ്റ്റലേഷന്റെ തരം തിരഞ്ഞെടുത്ത്, ഇൻസ്റ്റലേഷൻ തുടങ്ങാൻ &apos;ശരി&apos; അമർത്തുക.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== വിതരണം തിരഞ്ഞെടുക്കുക ==</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB ഡ്രൈവ്</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>ഹാർഡ് ഡിസ്ക്</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;കംപ്രസ് ചെയ്ത ISO പുറത്തെടുക്കുന്നു:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>ബൂട്ട് ലോഡറിന്റെ ക്രമീകരണം പുറത്തെടുക്കുന്നു</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>%1-ൽ കേർണൽ ഫയൽ തിരയുന്നു</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>%1-ൽ initrd ഫയൽ തിരയുന്നു</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>%1-ൽ നിന്ന് കേർണൽ ഫയൽ പകർത്തുന്നു</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>%1-ൽ നിന്ന് initrd ഫയൽ പകർത്തുന്നു</translation>
    </message>
    <message>
        <source>The disk image %1 holds an unsafe file name: %2</source>
        <translation>%1 എന്ന ഡിസ്ക് ഇമേജിൽ സുരക്ഷിതമല്ലാത്ത ഒരു ഫയൽനാമമുണ്ട്: %2</translation>
    </message>
    <message>
        <source>Could not read the disk image %1.</source>
        <translation>%1 എന്ന ഡിസ്ക് ഇമേജ് വായിക്കാനായില്ല.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>ഫയലുകൾ പുറത്തെടുക്കുന്നു, ദയവായി കാത്തിരിക്കുക...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;ആർക്കൈവ്:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;ഉറവിടം:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;ലക്ഷ്യസ്ഥാനം:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;പുറത്തെടുത്തത്:&lt;/b&gt; %1 ഫയലുകളിൽ 0 എണ്ണം</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;ഉറവിടം:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;ലക്ഷ്യസ്ഥാനം:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;പുറത്തെടുത്തത്:&lt;/b&gt; %2 ഫയലുകളിൽ %1 എണ്ണം</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>സ്ഥിരസംഭരണം സജ്ജമാക്കുന്നു</translation>
    </message>
    <message>
        <source>Could not format the persistence file %1.</source>
        <translation>%1 എന്ന സ്ഥിരസംഭരണ ഫയൽ ഫോർമാറ്റ് ചെയ്യാനായില്ല.</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>ഫയൽ സിസ്റ്റങ്ങൾ സമന്വയിപ്പിക്കുന്നു</translation>
    </message>
    <message>
        <source>After rebooting, select the Brinvale menu entry to boot.%1</source>
        <translation>റീബൂട്ട് ചെയ്ത ശേഷം, ബൂട്ട് ചെയ്യാൻ മെനുവിൽ നിന്ന് Brinvale തിരഞ്ഞെടുക്കുക.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>റീബൂട്ട് ചെയ്ത ശേഷം, BIOS ബൂട്ട് മെനുവിൽ USB ബൂട്ട് ഓപ്ഷൻ തിരഞ്ഞെടുക്കുക.%1</translation>
    </message>
    <message>
        <source>This computer does not start with GRUB: %1 does not exist.</source>
        <translation>ഈ കമ്പ്യൂട്ടർ GRUB ഉപയോഗിച്ചല്ല ആരംഭിക്കുന്നത്: %1 നിലവിലില്ല.</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>%1-ൽ grub2 ക്രമീകരിക്കുന്നു</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>%1-ൽ grub ക്രമീകരിക്കുന്നു</translation>
    </message>
    <message>
        <source>Could not mark the partition %1 as active.</source>
        <translation>%1 എന്ന പാർട്ടീഷൻ സജീവമായി അടയാളപ്പെടുത്താനായില്ല.</translation>
    </message>
    <message>
        <source>%1 has a GPT partition table, but an MBR partition table is needed.</source>
        <translation>%1-ൽ ഉള്ളത് GPT പാർട്ടീഷൻ ടേബിളാണ്, എന്നാൽ വേണ്ടത് MBR പാർട്ടീഷൻ ടേബിളാണ്.</translation>
    </message>
    <message>
        <source>Could not write the boot code to %1.</source>
        <translation>%1-ലേക്ക് ബൂട്ട് കോഡ് എഴുതാനായില്ല.</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>%1-ൽ extlinux ഇൻസ്റ്റാൾ ചെയ്യുന്നു</translation>
    </message>
    <message>
        <source>Could not install the boot loader on %1.</source>
        <translation>%1-ൽ ബൂട്ട് ലോഡർ ഇൻസ്റ്റാൾ ചെയ്യാനായില്ല.</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>%1-ൽ syslinux ഇൻസ്റ്റാൾ ചെയ്യുന്നു</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>ഫയലുകൾ ഡൗൺലോഡ് ചെയ്യുന്നു, ദയവായി കാത്തിരിക്കുക...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;ഉറവിടം:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;ലക്ഷ്യസ്ഥാനം:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;ഡൗൺലോഡ് ചെയ്തത്:&lt;/b&gt; 0 ബൈറ്റ്</translation>
    </message>
    <message>
        <source>The file is too small: %1</source>
        <translation>ഫയൽ തീരെ ചെറുതാണ്: %1</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;-ൽ തിരയുന്നു</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;-ൽ %1/%2 പൊരുത്തങ്ങൾ</translation>
    </message>
    <message>
        <source>No entry of the boot menu has its kernel on %1.</source>
        <translation>ബൂട്ട് മെനുവിലെ ഒരു ഇനത്തിന്റെയും കേർണൽ %1-ൽ ഇല്ല.</translation>
    </message>
    <message>
        <source>These files could not be written to %1: %2</source>
        <translation>ഈ ഫയലുകൾ %1-ലേക്ക് എഴുതാനായില്ല: %2</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>%3-ൽ നിന്ന് %1 %2 ഡൗൺലോഡ് ചെയ്യാനായില്ല. ദയവായി വെബ്സൈറ്റിൽ നിന്ന് ISO ഫയൽ നേരിട്ട് ഡൗൺലോഡ് ചെയ്ത് &apos;ഡിസ്ക് ഇമേജ്&apos; ഓപ്ഷൻ വഴി നൽകിനോക്കുക.</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>%1 എന്നത് %2-ലേക്ക് പകർത്താനായില്ല.</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>ഫയൽ പകർത്തുന്നു, ദയവായി കാത്തിരിക്കുക...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;പകർത്തിയത്:&lt;/b&gt; 0 ബൈറ്റ്</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>%1 വായിക്കാനായില്ല.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>%1 എഴുതാനായില്ല.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>%1 നീക്കം ചെയ്യാനായില്ല.</translation>
    </message>
    <message>
        <source>The installation was aborted because %1 is out of space.</source>
        <translation>%1-ൽ സ്ഥലമില്ലാത്തതിനാൽ ഇൻസ്റ്റലേഷൻ നിർത്തി.</translation>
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
        <translation>ഇമേജ് അപൂർണ്ണമോ കേടായതോ എൻക്രിപ്റ്റ് ചെയ്തതോ ആകാം. അത് വീണ്ടും ഡൗൺലോഡ് ചെയ്യുക, അല്ലെങ്കിൽ മറ്റൊന്ന് തിരഞ്ഞെടുക്കുക.</translation>
    </message>
    <message>
        <source>%1 is on the disk that this system runs from. Choose another drive.</source>
        <translation>ഈ സിസ്റ്റം പ്രവർത്തിക്കുന്ന ഡിസ്കിലാണ് %1 ഉള്ളത്. മറ്റൊരു ഡ്രൈവ് തിരഞ്ഞെടുക്കുക.</translation>
    </message>
    <message>
        <source>Choose another drive, or copy your files off this one and set it up anew with an MBR partition table and a FAT32 partition.</source>
        <translation>മറ്റൊരു ഡ്രൈവ് തിരഞ്ഞെടുക്കുക, അല്ലെങ്കിൽ ഇതിലെ നിങ്ങളുടെ ഫയലുകൾ മറ്റൊരിടത്തേക്ക് പകർത്തിയ ശേഷം MBR പാർട്ടീഷൻ ടേബിളും FAT32 പാർട്ടീഷനും ഉപയോഗിച്ച് ഇത് പുതുതായി സജ്ജമാക്കുക.</translation>
    </message>
    <message>
        <source>%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.</source>
        <translation>%1-ൽ ഉള്ളത് %2 തരത്തിലുള്ള ഫയൽ സിസ്റ്റമാണ്, എന്നാൽ വേണ്ടത് FAT32, ext2, ext3 അല്ലെങ്കിൽ ext4 ആണ്.</translation>
    </message>
    <message>
        <source>No mirror has a matching file.</source>
        <translation>ഒരു മിററിലും പൊരുത്തപ്പെടുന്ന ഫയൽ ഇല്ല.</translation>
    </message>
    <message>
        <source>No server is known for this entry.</source>
        <translation>ഈ ഇനത്തിന് അറിയപ്പെടുന്ന സെർവറുകളൊന്നുമില്ല.</translation>
    </message>
    <message>
        <source>The server sent a web page in place of the file.</source>
        <translation>ഫയലിനു പകരം സെർവർ ഒരു വെബ് പേജ് അയച്ചു.</translation>
    </message>
    <message>
        <source>%1 was unmounted during the installation. Mount it again, and start the installation anew.</source>
        <translation>ഇൻസ്റ്റലേഷനിടെ %1 അൺമൗണ്ട് ചെയ്യപ്പെട്ടു. അത് വീണ്ടും മൗണ്ട് ചെയ്ത്, ഇൻസ്റ്റലേഷൻ ആദ്യം മുതൽ വീണ്ടും തുടങ്ങുക.</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>ഇതൊരു ഫയലല്ല</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, which cannot be read as a file. Choose a file.</source>
        <translation>%1 ഒരു പൈപ്പോ ഉപകരണമോ ആണ്; അത് ഫയലായി വായിക്കാനാവില്ല. ഒരു ഫയൽ തിരഞ്ഞെടുക്കുക.</translation>
    </message>
    <message>
        <source>The start option %1 needs a value.</source>
        <translation>%1 എന്ന ആരംഭ ഓപ്ഷന് ഒരു മൂല്യം വേണം.</translation>
    </message>
    <message>
        <source>The start option %1 does not take the value &quot;%2&quot;.</source>
        <translation>%1 എന്ന ആരംഭ ഓപ്ഷൻ &quot;%2&quot; എന്ന മൂല്യം സ്വീകരിക്കില്ല.</translation>
    </message>
    <message>
        <source>Give one of these: %1.</source>
        <translation>ഇവയിൽ ഒന്ന് നൽകുക: %1.</translation>
    </message>
    <message>
        <source>Unknown start option value</source>
        <translation>അജ്ഞാതമായ ആരംഭ ഓപ്ഷൻ മൂല്യം</translation>
    </message>
    <message>
        <source>The start option action=listdistros lists the values there are.</source>
        <translation>ലഭ്യമായ മൂല്യങ്ങൾ action=listdistros എന്ന ആരംഭ ഓപ്ഷൻ പട്ടികപ്പെടുത്തും.</translation>
    </message>
    <message>
        <source>Put it after the start option distribution.</source>
        <translation>ഇത് distribution എന്ന ആരംഭ ഓപ്ഷന് ശേഷം നൽകുക.</translation>
    </message>
    <message>
        <source>Give the path of a boot configuration file.</source>
        <translation>ഒരു ബൂട്ട് ക്രമീകരണ ഫയലിന്റെ പാത്ത് നൽകുക.</translation>
    </message>
    <message>
        <source>Could not read the file %1 of the start option %2.</source>
        <translation>%2 എന്ന ആരംഭ ഓപ്ഷനിലെ %1 എന്ന ഫയൽ വായിക്കാനായില്ല.</translation>
    </message>
    <message>
        <source>Give a partition, such as /dev/sdb1.</source>
        <translation>/dev/sdb1 പോലെ ഒരു പാർട്ടീഷൻ നൽകുക.</translation>
    </message>
    <message>
        <source>Give a whole number of MB from 0 to %1.</source>
        <translation>0 മുതൽ %1 വരെയുള്ള ഒരു പൂർണ്ണസംഖ്യ MB-ൽ നൽകുക.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry starts a multiboot kernel, such as Xen, through a module of its own boot loader, and that cannot start from the drive. Choose another image.</source>
        <translation>ഇമേജിന്റെ സ്വതേയുള്ള ഇനം, ഇമേജിന്റെ സ്വന്തം ബൂട്ട് ലോഡറിലെ ഒരു മൊഡ്യൂൾ വഴി Xen പോലുള്ള ഒരു മൾട്ടിബൂട്ട് കേർണൽ ആരംഭിക്കുന്നു; അത്തരമൊരു ഇനം ഡ്രൈവിൽ നിന്ന് ആരംഭിക്കാനാവില്ല. മറ്റൊരു ഇമേജ് തിരഞ്ഞെടുക്കുക.</translation>
    </message>
    <message>
        <source>The GRUB menu %1 is a link to %2, which does not exist. Mount the file system that holds it, and start the installation again.</source>
        <translation>%1 എന്ന GRUB മെനു %2-ലേക്കുള്ള ഒരു ലിങ്കാണ്, എന്നാൽ അത് നിലവിലില്ല. ലിങ്കിന്റെ ലക്ഷ്യം ഉൾക്കൊള്ളുന്ന ഫയൽ സിസ്റ്റം മൗണ്ട് ചെയ്ത്, ഇൻസ്റ്റലേഷൻ വീണ്ടും തുടങ്ങുക.</translation>
    </message>
    <message>
        <source>There is no GRUB menu to add the entries to: neither %1 nor %2 exists.</source>
        <translation>ഇനങ്ങൾ ചേർക്കാൻ ഒരു GRUB മെനുവും ഇല്ല: %1-ഉം %2-ഉം നിലവിലില്ല.</translation>
    </message>
    <message>
        <source>%1 lies on %2, which is not a plain disk partition. LVM, RAID and encrypted volumes are not supported.</source>
        <translation>%1 ഉള്ളത് %2-ലാണ്; അത് ഒരു സാധാരണ ഡിസ്ക് പാർട്ടീഷനല്ല. LVM, RAID, എൻക്രിപ്റ്റ് ചെയ്ത വോള്യങ്ങൾ എന്നിവയ്ക്ക് പിന്തുണയില്ല.</translation>
    </message>
    <message>
        <source>/boot holds the files of an earlier installation of %1, but the file %2 that marks it is missing. To remove that installation first, write the two lines &quot;[General]&quot; and &quot;Location=/&quot; into %2, and start %1 again.</source>
        <translation>%1-ന്റെ മുമ്പത്തെ ഒരു ഇൻസ്റ്റലേഷന്റെ ഫയലുകൾ /boot-ൽ ഉണ്ട്, എന്നാൽ അതിനെ അടയാളപ്പെടുത്തുന്ന %2 എന്ന ഫയൽ കാണാനില്ല. ആ ഇൻസ്റ്റലേഷൻ ആദ്യം നീക്കം ചെയ്യാൻ, &quot;[General]&quot;, &quot;Location=/&quot; എന്നീ രണ്ട് വരികൾ %2-ൽ എഴുതി, %1 വീണ്ടും തുറക്കുക.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 has sectors of %2 bytes, but the boot loader needs sectors of %3 bytes, as the drive has.</source>
        <translation>%1-ലെ FAT ഫയൽ സിസ്റ്റത്തിൽ %2 ബൈറ്റ് സെക്ടറുകളാണ് ഉള്ളത്, എന്നാൽ ബൂട്ട് ലോഡറിന് ഡ്രൈവിലേതുപോലെ %3 ബൈറ്റ് സെക്ടറുകൾ വേണം.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew with the usual settings.</source>
        <translation>ഡ്രൈവിലെ നിങ്ങളുടെ ഫയലുകൾ മറ്റൊരിടത്തേക്ക് പകർത്തിയ ശേഷം, സാധാരണ ക്രമീകരണങ്ങളോടെ അത് വീണ്ടും ഫോർമാറ്റ് ചെയ്യുക.</translation>
    </message>
    <message>
        <source>The FAT32 file system on %1 has fewer clusters than the boot loader needs.</source>
        <translation>%1-ലെ FAT32 ഫയൽ സിസ്റ്റത്തിൽ ബൂട്ട് ലോഡറിന് വേണ്ടതിലും കുറച്ച് ക്ലസ്റ്ററുകളേ ഉള്ളൂ.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew as FAT16, or as FAT32 with smaller clusters.</source>
        <translation>ഡ്രൈവിലെ നിങ്ങളുടെ ഫയലുകൾ മറ്റൊരിടത്തേക്ക് പകർത്തിയ ശേഷം, അത് FAT16 ആയോ ചെറിയ ക്ലസ്റ്ററുകളുള്ള FAT32 ആയോ വീണ്ടും ഫോർമാറ്റ് ചെയ്യുക.</translation>
    </message>
    <message>
        <source>The file system on %1 uses bigalloc, which the boot loader cannot read.</source>
        <translation>%1-ലെ ഫയൽ സിസ്റ്റം bigalloc ഉപയോഗിക്കുന്നു; ബൂട്ട് ലോഡറിന് അത് വായിക്കാനാവില്ല.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew without bigalloc.</source>
        <translation>ഡ്രൈവിലെ നിങ്ങളുടെ ഫയലുകൾ മറ്റൊരിടത്തേക്ക് പകർത്തിയ ശേഷം, bigalloc ഇല്ലാതെ അത് വീണ്ടും ഫോർമാറ്റ് ചെയ്യുക.</translation>
    </message>
    <message>
        <source>Another installation is writing to %1. Wait until it has ended, then start this one again.</source>
        <translation>മറ്റൊരു ഇൻസ്റ്റലേഷൻ %1-ലേക്ക് എഴുതിക്കൊണ്ടിരിക്കുകയാണ്. അത് പൂർത്തിയാകുന്നതുവരെ കാത്തിരുന്ന ശേഷം, ഈ ഇൻസ്റ്റലേഷൻ വീണ്ടും തുടങ്ങുക.</translation>
    </message>
    <message>
        <source>Another program keeps writing to %1. Let it finish, then start the installation again.</source>
        <translation>മറ്റൊരു പ്രോഗ്രാം %1-ലേക്ക് തുടർച്ചയായി എഴുതിക്കൊണ്ടിരിക്കുന്നു. അത് പൂർത്തിയാക്കാൻ അനുവദിച്ച ശേഷം, ഇൻസ്റ്റലേഷൻ വീണ്ടും തുടങ്ങുക.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>ഇതൊരു സാധാരണ ഫയലല്ല.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry runs a module of its own boot loader that picks another entry by what it finds on the PC, and which entry it picks cannot be told beforehand. Choose another image.</source>
        <translation>ഇമേജിന്റെ സ്വതേയുള്ള ഇനം, ഇമേജിന്റെ സ്വന്തം ബൂട്ട് ലോഡറിലെ ഒരു മൊഡ്യൂൾ പ്രവർത്തിപ്പിക്കുന്നു; കമ്പ്യൂട്ടറിൽ കണ്ടെത്തുന്നതിനനുസരിച്ച് ആ മൊഡ്യൂൾ മറ്റൊരു ഇനം തിരഞ്ഞെടുക്കുന്നു, ഏത് ഇനമാണ് തിരഞ്ഞെടുക്കുക എന്ന് മുൻകൂട്ടി പറയാനാവില്ല. മറ്റൊരു ഇമേജ് തിരഞ്ഞെടുക്കുക.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image in a way that cannot be unpacked here. Choose another image.</source>
        <translation>%1 ഇമേജിൽ, ഇവിടെ പുറത്തെടുക്കാനാവാത്ത ഒരു രീതിയിൽ കംപ്രസ് ചെയ്ത് സൂക്ഷിച്ചിരിക്കുന്നു. മറ്റൊരു ഇമേജ് തിരഞ്ഞെടുക്കുക.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image, and its data is damaged.</source>
        <translation>%1 ഇമേജിൽ കംപ്രസ് ചെയ്ത് സൂക്ഷിച്ചിരിക്കുന്നു, എന്നാൽ അതിലെ ഡാറ്റ കേടായിരിക്കുന്നു.</translation>
    </message>
    <message>
        <source>A process that this program started to keep %1 safe was stopped while the drive was written. Start the installation again.</source>
        <translation>%1 സുരക്ഷിതമായി നിലനിർത്താൻ ഈ പ്രോഗ്രാം ആരംഭിച്ച ഒരു പ്രോസസ്, ഡ്രൈവിലേക്ക് എഴുതുന്നതിനിടെ നിർത്തപ്പെട്ടു. ഇൻസ്റ്റലേഷൻ വീണ്ടും തുടങ്ങുക.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 on %2, which has %3 free.</source>
        <translation>ഈ ഇൻസ്റ്റലേഷന്റെ ഫയലുകൾക്ക് %2-ൽ %1 വേണം, എന്നാൽ അതിൽ %3 മാത്രമേ ഒഴിവുള്ളൂ.</translation>
    </message>
    <message>
        <source>The installation was stopped before it was finished.</source>
        <translation>ഇൻസ്റ്റലേഷൻ പൂർത്തിയാകുന്നതിന് മുമ്പ് നിർത്തപ്പെട്ടു.</translation>
    </message>
    <message>
        <source>The image&apos;s boot menu %1 is larger than 1 MiB, so it was not read, and what the image starts cannot be told. Choose another image.</source>
        <translation>ഇമേജിന്റെ ബൂട്ട് മെനു %1 1 MiB-യെക്കാൾ വലുതായതിനാൽ അത് വായിച്ചില്ല, ഇമേജ് എന്താണ് ആരംഭിക്കുന്നതെന്ന് പറയാനാവില്ല. മറ്റൊരു ഇമേജ് തിരഞ്ഞെടുക്കുക.</translation>
    </message>
    <message>
        <source>%1 exists already. A hard-disk installation replaces no file in /boot: move it elsewhere, or install without persistence.</source>
        <translation>%1 ഇതിനകം നിലവിലുണ്ട്. ഹാർഡ് ഡിസ്ക് ഇൻസ്റ്റലേഷൻ /boot-ലെ ഒരു ഫയലും മാറ്റിസ്ഥാപിക്കുന്നില്ല: അത് മറ്റൊരിടത്തേക്ക് നീക്കുക, അല്ലെങ്കിൽ സ്ഥിരസംഭരണം ഇല്ലാതെ ഇൻസ്റ്റാൾ ചെയ്യുക.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 claims more room than its partition has.</source>
        <translation>%1-ലെ FAT ഫയൽ സിസ്റ്റം അതിന്റെ പാർട്ടീഷനിലുള്ളതിനേക്കാൾ കൂടുതൽ സ്ഥലം അവകാശപ്പെടുന്നു.</translation>
    </message>
    <message>
        <source>The FAT16 file system on %1 has more clusters than the boot loader reads as FAT16.</source>
        <translation>%1-ലെ FAT16 ഫയൽ സിസ്റ്റത്തിൽ, ബൂട്ട് ലോഡർ FAT16 ആയി വായിക്കുന്നതിലും കൂടുതൽ ക്ലസ്റ്ററുകൾ ഉണ്ട്.</translation>
    </message>
    <message>
        <source>%1 is too large for the file system on %2, which holds files of up to %3.</source>
        <translation>%2-ലെ ഫയൽ സിസ്റ്റത്തിന് %1 വളരെ വലുതാണ്; അതിൽ പരമാവധി %3 വരെയുള്ള ഫയലുകളേ സൂക്ഷിക്കാനാവൂ.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 new files and folders on %2, which has room for %3.</source>
        <translation>ഈ ഇൻസ്റ്റലേഷന്റെ ഫയലുകൾക്ക് %2-ൽ %1 പുതിയ ഫയലുകളും ഡയറക്ടറികളും വേണം, എന്നാൽ അതിൽ %3 എണ്ണത്തിനേ ഇടമുള്ളൂ.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 entries in the top folder of %2, which has %3 free.</source>
        <translation>ഈ ഇൻസ്റ്റലേഷന്റെ ഫയലുകൾക്ക് %2-ന്റെ ഏറ്റവും മുകളിലെ ഡയറക്ടറിയിൽ %1 എൻട്രികൾ വേണം, എന്നാൽ അതിൽ %3 എണ്ണമേ ഒഴിവുള്ളൂ.</translation>
    </message>
    <message>
        <source>%1 exists already, though no installation of %2 is there to have written it. Move it elsewhere, and start the installation again.</source>
        <translation>%1 ഇതിനകം നിലവിലുണ്ട്, എന്നാൽ അത് എഴുതിയിരിക്കാവുന്ന %2-ന്റെ ഒരു ഇൻസ്റ്റലേഷനും അവിടെ ഇല്ല. അത് മറ്റൊരിടത്തേക്ക് നീക്കി, ഇൻസ്റ്റലേഷൻ വീണ്ടും തുടങ്ങുക.</translation>
    </message>
</context>
<context>
    <name>brinvaleui</name>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>പിന്തുണയുള്ള വിതരണങ്ങളുടെ പട്ടികയിൽ നിന്ന് തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>വിതരണം(&amp;D)</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>വിതരണത്തിന്റെ പതിപ്പ് തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>ലോഡ് ചെയ്യേണ്ട ഡിസ്ക് ഇമേജ് ഫയൽ നൽകുക</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>ഡിസ്ക് ഇമേജ്(&amp;I)</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>ലോഡ് ചെയ്യേണ്ട കേർണലും initrd-യും നേരിട്ട് നൽകുക</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>ഇഷ്ടാനുസൃതം(&amp;C)</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>ഡിസ്ക് ഇമേജിന്റെ തരം തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>ലോഡ് ചെയ്യേണ്ട കേർണൽ ഫയൽ നൽകുക</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>കേർണൽ(&amp;K):</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>കേർണലിന് കൈമാറേണ്ട പരാമീറ്ററുകളും ഓപ്ഷനുകളും നൽകുക</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>ഓപ്ഷനുകൾ(&amp;O):</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>ലോഡ് ചെയ്യേണ്ട ഫ്ലോപ്പി/ഹാർഡ് ഡിസ്ക് ഇമേജോ സിഡി ഇമേജ് (ISO) ഫയലോ നൽകുക</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>കേർണൽ ഫയൽ തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>ലോഡ് ചെയ്യേണ്ട initrd ഫയൽ നൽകുക</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Initrd(&amp;R):</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>ഡിസ്ക് ഇമേജ് ഫയൽ തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>initrd ഫയൽ തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>syslinux.cfg അല്ലെങ്കിൽ isolinux.cfg ഫയൽ തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>റീബൂട്ടിന് ശേഷവും നിലനിൽക്കുന്ന ഉപയോക്തൃ ഫയലുകൾക്കായി നീക്കിവയ്ക്കേണ്ട സ്ഥലം. Ubuntu-വിന്റെയും അതിനെ അടിസ്ഥാനമാക്കിയുള്ള വിതരണങ്ങളുടെയും LiveUSB-കളിൽ മാത്രമേ പ്രവർത്തിക്കൂ. മൂല്യം ഡ്രൈവിന്റെ ശേഷിയിലും കൂടുതലാണെങ്കിൽ, ലഭ്യമായ പരമാവധി സ്ഥലം ഉപയോഗിക്കും.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>റീബൂട്ടിലും ഫയലുകൾ നിലനിർത്താനുള്ള സ്ഥലം (Ubuntu മാത്രം):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>ഇൻസ്റ്റാൾ ചെയ്യേണ്ട ഇടത്തിന്റെ തരം തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>തരം(&amp;T):</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>ഏത് ഡ്രൈവിലാണ് ഇൻസ്റ്റാൾ ചെയ്യേണ്ടതെന്ന് തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>ഡ്രൈവ്(&amp;V):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ശരി</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>റദ്ദാക്കുക</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>പുറത്തുകടക്കുക</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. ഫയലുകൾ ഡൗൺലോഡ് ചെയ്യൽ</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. ഫയലുകൾ പുറത്തെടുക്കലും പകർത്തലും</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. ബൂട്ട് ലോഡർ ഇൻസ്റ്റാൾ ചെയ്യൽ</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. ഇൻസ്റ്റലേഷൻ പൂർത്തിയായി</translation>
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
        <translation>root ആയി പ്രവർത്തിപ്പിക്കണം</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 പ്രവർത്തിപ്പിക്കേണ്ടത് root ആയാണ്. ഇത് അടച്ച ശേഷം, ഇവയിലൊന്ന് ഉപയോഗിച്ച് വീണ്ടും പ്രവർത്തിപ്പിക്കുക:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;അല്ലെങ്കിൽ:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>%1 അൺഇൻസ്റ്റാളർ</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 ഇപ്പോൾ ഇൻസ്റ്റാൾ ചെയ്തിട്ടുണ്ട്. നിലവിലുള്ള പതിപ്പ് നീക്കം ചെയ്യണോ?</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>അൺഇൻസ്റ്റലേഷൻ പൂർത്തിയായി</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>%1 അൺഇൻസ്റ്റാൾ ചെയ്തു.</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. Start it again for another try.</source>
        <translation>%1 പൂർണ്ണമായി നീക്കം ചെയ്യാനായില്ല. ഒന്നുകൂടി ശ്രമിക്കാൻ അത് വീണ്ടും തുറക്കുക.</translation>
    </message>
    <message>
        <source>To use %1 without removing the installation, delete the file %2.</source>
        <translation>ഇൻസ്റ്റലേഷൻ നീക്കം ചെയ്യാതെ %1 ഉപയോഗിക്കാൻ, %2 എന്ന ഫയൽ ഇല്ലാതാക്കുക.</translation>
    </message>
    <message>
        <source>The installed files were not found in /boot. If /boot is a partition of its own, mount it and start %1 again.</source>
        <translation>ഇൻസ്റ്റാൾ ചെയ്ത ഫയലുകൾ /boot-ൽ കണ്ടെത്തിയില്ല. /boot ഒരു പ്രത്യേക പാർട്ടീഷനാണെങ്കിൽ, അത് മൗണ്ട് ചെയ്ത ശേഷം %1 വീണ്ടും തുറക്കുക.</translation>
    </message>
</context>
</TS>
