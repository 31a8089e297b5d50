<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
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
        <translation>Abrir ficheiro de imagem de disco</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos os ficheiros</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>Disquete</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>Abrir ficheiro de kernel</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Abrir ficheiro initrd</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Abrir ficheiro de configuração do gestor de arranque</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>Insira uma pen USB</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>Não foi encontrada nenhuma pen USB. Se já inseriu uma, experimente voltar a formatá-la em FAT32.</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>%1 não está montado</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>Tem de montar primeiro a unidade USB %1 num ponto de montagem. A maioria das distribuições fá-lo automaticamente quando retira a unidade e a volta a inserir.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Selecione uma distribuição</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Tem de selecionar uma distribuição a carregar.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Selecione um ficheiro de imagem de disco</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Tem de selecionar um ficheiro de imagem de disco a carregar.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Selecione um ficheiro de kernel e/ou initrd</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Tem de selecionar um ficheiro de kernel e/ou initrd a carregar.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Ficheiro de imagem de disco não encontrado</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>O ficheiro de imagem de disco indicado, %1, não existe.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Ficheiro de kernel não encontrado</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>O ficheiro de kernel indicado, %1, não existe.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Ficheiro initrd não encontrado</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>O ficheiro initrd indicado, %1, não existe.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Transferido:&lt;/b&gt; %1 de %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Copiado:&lt;/b&gt; %1 de %2</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(em curso)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(concluído)</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 já existe. Substituir?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>O ficheiro %1 já existe. Prima «Sim a tudo» (Yes to All) para o substituir sem que a pergunta se repita, «Sim» (Yes) para substituir os ficheiros um a um ou «Não» (No) para manter a versão existente. Em caso de dúvida, prima «Sim a tudo».</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>Não há espaço em %1. Interromper a instalação?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>A pasta %1 ficou sem espaço. Prima «Sim» (Yes) para interromper a instalação, «Não» (No) para ignorar este erro e tentar prosseguir ou «Não a tudo» (No to All) para ignorar todos os erros de falta de espaço.</translation>
    </message>
    <message>
        <source>either</source>
        <translation>qualquer um dos dois modos de instalação</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>o modo de instalação LiveUSB com persistência</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 não encontrado</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>Não foi possível encontrar %1, que é necessário para %2.
Instale o pacote «%3» ou o equivalente da sua distribuição.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Selecione a versão ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, the Live Drive Maker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Bem-vindo ao &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, o criador de unidades live. Utilização:&lt;ol&gt;&lt;li&gt;Selecione na lista acima a distribuição e a versão a transferir, ou indique manualmente, em baixo, os ficheiros a carregar.&lt;/li&gt;&lt;li&gt;Selecione um tipo de instalação e prima OK para começar a instalar.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Selecione a distribuição ==</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>Unidade USB</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>Disco rígido</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;A extrair a ISO comprimida:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>A extrair a configuração do gestor de arranque</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>A procurar o ficheiro de kernel em %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>A procurar o ficheiro initrd em %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>A copiar o ficheiro de kernel de %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>A copiar o ficheiro initrd de %1</translation>
    </message>
    <message>
        <source>The disk image %1 holds an unsafe file name: %2</source>
        <translation>A imagem de disco %1 contém um nome de ficheiro inseguro: %2</translation>
    </message>
    <message>
        <source>Could not read the disk image %1.</source>
        <translation>Não foi possível ler a imagem de disco %1.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>A extrair os ficheiros, aguarde…</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Arquivo:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Origem:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Destino:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Extraídos:&lt;/b&gt; 0 de %1 ficheiros</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Origem:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Destino:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Extraídos:&lt;/b&gt; %1 de %2 ficheiros</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>A configurar a persistência</translation>
    </message>
    <message>
        <source>Could not format the persistence file %1.</source>
        <translation>Não foi possível formatar o ficheiro de persistência %1.</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>A sincronizar os sistemas de ficheiros</translation>
    </message>
    <message>
        <source>After rebooting, select the Brinvale menu entry to boot.%1</source>
        <translation>Depois de reiniciar, selecione a entrada Brinvale no menu de arranque.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>Depois de reiniciar, selecione a opção USB no menu de arranque da BIOS.%1</translation>
    </message>
    <message>
        <source>This computer does not start with GRUB: %1 does not exist.</source>
        <translation>Este computador não arranca com o GRUB: %1 não existe.</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>A configurar o grub2 em %1</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>A configurar o grub em %1</translation>
    </message>
    <message>
        <source>Could not mark the partition %1 as active.</source>
        <translation>Não foi possível marcar a partição %1 como ativa.</translation>
    </message>
    <message>
        <source>%1 has a GPT partition table, but an MBR partition table is needed.</source>
        <translation>%1 tem uma tabela de partições GPT, mas é necessária uma tabela de partições MBR.</translation>
    </message>
    <message>
        <source>Could not write the boot code to %1.</source>
        <translation>Não foi possível escrever o código de arranque em %1.</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>A instalar o extlinux em %1</translation>
    </message>
    <message>
        <source>Could not install the boot loader on %1.</source>
        <translation>Não foi possível instalar o gestor de arranque em %1.</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>A instalar o syslinux em %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>A transferir os ficheiros, aguarde…</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Origem:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Destino:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Transferido:&lt;/b&gt; 0 bytes</translation>
    </message>
    <message>
        <source>The file is too small: %1</source>
        <translation>O ficheiro é demasiado pequeno: %1</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>A procurar em &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>%1/%2 correspondências em &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No entry of the boot menu has its kernel on %1.</source>
        <translation>Nenhuma entrada do menu de arranque tem o respetivo kernel em %1.</translation>
    </message>
    <message>
        <source>These files could not be written to %1: %2</source>
        <translation>Não foi possível escrever estes ficheiros em %1: %2</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>A transferência de %1 %2 a partir de %3 falhou. Experimente transferir o ficheiro ISO diretamente do sítio web e indicá-lo na opção «Imagem de disco».</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>Não foi possível copiar %1 para %2.</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>A copiar o ficheiro, aguarde…</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Copiado:&lt;/b&gt; 0 bytes</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>Não foi possível ler %1.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>Não foi possível escrever %1.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>Não foi possível remover %1.</translation>
    </message>
    <message>
        <source>The installation was aborted because %1 is out of space.</source>
        <translation>A instalação foi interrompida por falta de espaço em %1.</translation>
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
        <translation>A imagem pode estar incompleta, danificada ou encriptada. Volte a transferi-la ou escolha outra.</translation>
    </message>
    <message>
        <source>%1 is on the disk that this system runs from. Choose another drive.</source>
        <translation>%1 encontra-se no disco a partir do qual este sistema está a ser executado. Escolha outra unidade.</translation>
    </message>
    <message>
        <source>Choose another drive, or copy your files off this one and set it up anew with an MBR partition table and a FAT32 partition.</source>
        <translation>Escolha outra unidade, ou copie os seus ficheiros desta para outro local e prepare-a de novo com uma tabela de partições MBR e uma partição FAT32.</translation>
    </message>
    <message>
        <source>%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.</source>
        <translation>%1 contém um sistema de ficheiros do tipo %2, mas é necessário FAT32, ext2, ext3 ou ext4.</translation>
    </message>
    <message>
        <source>No mirror has a matching file.</source>
        <translation>Nenhum servidor espelho tem um ficheiro correspondente.</translation>
    </message>
    <message>
        <source>No server is known for this entry.</source>
        <translation>Não se conhece nenhum servidor para esta entrada.</translation>
    </message>
    <message>
        <source>The server sent a web page in place of the file.</source>
        <translation>O servidor enviou uma página web em vez do ficheiro.</translation>
    </message>
    <message>
        <source>%1 was unmounted during the installation. Mount it again, and start the installation anew.</source>
        <translation>%1 foi desmontado durante a instalação. Volte a montá-lo e recomece a instalação desde o início.</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>Não é um ficheiro</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, which cannot be read as a file. Choose a file.</source>
        <translation>%1 é um pipe ou um dispositivo, que não pode ser lido como ficheiro. Escolha um ficheiro.</translation>
    </message>
    <message>
        <source>The start option %1 needs a value.</source>
        <translation>A opção de início %1 precisa de um valor.</translation>
    </message>
    <message>
        <source>The start option %1 does not take the value &quot;%2&quot;.</source>
        <translation>A opção de início %1 não aceita o valor «%2».</translation>
    </message>
    <message>
        <source>Give one of these: %1.</source>
        <translation>Indique um destes valores: %1.</translation>
    </message>
    <message>
        <source>Unknown start option value</source>
        <translation>Valor de opção de início desconhecido</translation>
    </message>
    <message>
        <source>The start option action=listdistros lists the values there are.</source>
        <translation>A opção de início action=listdistros apresenta os valores disponíveis.</translation>
    </message>
    <message>
        <source>Put it after the start option distribution.</source>
        <translation>Coloque-a depois da opção de início distribution.</translation>
    </message>
    <message>
        <source>Give the path of a boot configuration file.</source>
        <translation>Indique o caminho de um ficheiro de configuração do gestor de arranque.</translation>
    </message>
    <message>
        <source>Could not read the file %1 of the start option %2.</source>
        <translation>Não foi possível ler o ficheiro %1 indicado na opção de início %2.</translation>
    </message>
    <message>
        <source>Give a partition, such as /dev/sdb1.</source>
        <translation>Indique uma partição, como /dev/sdb1.</translation>
    </message>
    <message>
        <source>Give a whole number of MB from 0 to %1.</source>
        <translation>Indique um número inteiro de MB entre 0 e %1.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry starts a multiboot kernel, such as Xen, through a module of its own boot loader, and that cannot start from the drive. Choose another image.</source>
        <translation>A entrada predefinida da imagem inicia um kernel multiboot, como o Xen, através de um módulo do próprio gestor de arranque da imagem, e isso não consegue arrancar a partir da unidade. Escolha outra imagem.</translation>
    </message>
    <message>
        <source>The GRUB menu %1 is a link to %2, which does not exist. Mount the file system that holds it, and start the installation again.</source>
        <translation>O menu do GRUB %1 é uma ligação para %2, que não existe. Monte o sistema de ficheiros que o contém e volte a iniciar a instalação.</translation>
    </message>
    <message>
        <source>There is no GRUB menu to add the entries to: neither %1 nor %2 exists.</source>
        <translation>Não existe nenhum menu do GRUB ao qual adicionar as entradas: não existe %1 nem %2.</translation>
    </message>
    <message>
        <source>%1 lies on %2, which is not a plain disk partition. LVM, RAID and encrypted volumes are not supported.</source>
        <translation>%1 encontra-se em %2, que não é uma partição de disco normal. Os volumes LVM, RAID e encriptados não são suportados.</translation>
    </message>
    <message>
        <source>/boot holds the files of an earlier installation of %1, but the file %2 that marks it is missing. To remove that installation first, write the two lines &quot;[General]&quot; and &quot;Location=/&quot; into %2, and start %1 again.</source>
        <translation>/boot contém os ficheiros de uma instalação anterior do %1, mas falta o ficheiro %2 que a identifica. Para remover primeiro essa instalação, escreva as duas linhas «[General]» e «Location=/» em %2 e volte a iniciar o %1.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 has sectors of %2 bytes, but the boot loader needs sectors of %3 bytes, as the drive has.</source>
        <translation>O sistema de ficheiros FAT em %1 tem setores de %2 bytes, mas o gestor de arranque precisa de setores de %3 bytes, como os da unidade.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew with the usual settings.</source>
        <translation>Copie os seus ficheiros da unidade para outro local e formate-a de novo com as definições habituais.</translation>
    </message>
    <message>
        <source>The FAT32 file system on %1 has fewer clusters than the boot loader needs.</source>
        <translation>O sistema de ficheiros FAT32 em %1 tem menos clusters do que o gestor de arranque precisa.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew as FAT16, or as FAT32 with smaller clusters.</source>
        <translation>Copie os seus ficheiros da unidade para outro local e formate-a de novo em FAT16, ou em FAT32 com clusters mais pequenos.</translation>
    </message>
    <message>
        <source>The file system on %1 uses bigalloc, which the boot loader cannot read.</source>
        <translation>O sistema de ficheiros em %1 usa bigalloc, que o gestor de arranque não consegue ler.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew without bigalloc.</source>
        <translation>Copie os seus ficheiros da unidade para outro local e formate-a de novo sem bigalloc.</translation>
    </message>
    <message>
        <source>Another installation is writing to %1. Wait until it has ended, then start this one again.</source>
        <translation>Outra instalação está a escrever em %1. Aguarde até que termine e depois volte a iniciar esta instalação.</translation>
    </message>
    <message>
        <source>Another program keeps writing to %1. Let it finish, then start the installation again.</source>
        <translation>Outro programa continua a escrever em %1. Deixe-o terminar e depois volte a iniciar a instalação.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Não é um ficheiro normal.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry runs a module of its own boot loader that picks another entry by what it finds on the PC, and which entry it picks cannot be told beforehand. Choose another image.</source>
        <translation>A entrada predefinida da imagem executa um módulo do próprio gestor de arranque da imagem que escolhe outra entrada consoante o que encontra no computador, e não é possível saber de antemão qual a entrada que escolhe. Escolha outra imagem.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image in a way that cannot be unpacked here. Choose another image.</source>
        <translation>%1 está guardado na imagem num formato comprimido que não é possível descomprimir aqui. Escolha outra imagem.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image, and its data is damaged.</source>
        <translation>%1 está guardado comprimido na imagem e os respetivos dados estão danificados.</translation>
    </message>
    <message>
        <source>A process that this program started to keep %1 safe was stopped while the drive was written. Start the installation again.</source>
        <translation>Um processo que este programa iniciou para proteger %1 foi interrompido durante a escrita na unidade. Volte a iniciar a instalação.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 on %2, which has %3 free.</source>
        <translation>Os ficheiros desta instalação precisam de %1 em %2, que tem %3 livres.</translation>
    </message>
    <message>
        <source>The installation was stopped before it was finished.</source>
        <translation>A instalação foi interrompida antes de terminar.</translation>
    </message>
    <message>
        <source>The image&apos;s boot menu %1 is larger than 1 MiB, so it was not read, and what the image starts cannot be told. Choose another image.</source>
        <translation>O menu de arranque %1 da imagem tem mais de 1 MiB, pelo que não foi lido, e não é possível saber o que a imagem inicia. Escolha outra imagem.</translation>
    </message>
    <message>
        <source>%1 exists already. A hard-disk installation replaces no file in /boot: move it elsewhere, or install without persistence.</source>
        <translation>%1 já existe. Uma instalação no disco rígido não substitui nenhum ficheiro em /boot: mova-o para outro local ou instale sem persistência.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 claims more room than its partition has.</source>
        <translation>O sistema de ficheiros FAT em %1 declara mais espaço do que a sua partição tem.</translation>
    </message>
    <message>
        <source>The FAT16 file system on %1 has more clusters than the boot loader reads as FAT16.</source>
        <translation>O sistema de ficheiros FAT16 em %1 tem mais clusters do que o gestor de arranque lê como FAT16.</translation>
    </message>
    <message>
        <source>%1 is too large for the file system on %2, which holds files of up to %3.</source>
        <translation>%1 é demasiado grande para o sistema de ficheiros em %2, que suporta ficheiros até %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 new files and folders on %2, which has room for %3.</source>
        <translation>Os ficheiros desta instalação precisam de %1 novos ficheiros e pastas em %2, que tem espaço para %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 entries in the top folder of %2, which has %3 free.</source>
        <translation>Os ficheiros desta instalação precisam de %1 entradas na pasta raiz de %2, que tem %3 livres.</translation>
    </message>
    <message>
        <source>%1 exists already, though no installation of %2 is there to have written it. Move it elsewhere, and start the installation again.</source>
        <translation>%1 já existe, embora não exista nenhuma instalação do %2 que o possa ter escrito. Mova-o para outro local e volte a iniciar a instalação.</translation>
    </message>
</context>
<context>
    <name>brinvaleui</name>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>Escolha a partir de uma lista de distribuições suportadas</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;Distribuição</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Selecione a versão da distribuição</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Indique um ficheiro de imagem de disco a carregar</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>&amp;Imagem de disco</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Indique manualmente o kernel e o initrd a carregar</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Personalizado</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Selecione o tipo de imagem de disco</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Indique um ficheiro de kernel a carregar</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;Kernel:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Indique os parâmetros e as opções a passar ao kernel</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;Opções:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Indique uma imagem de disquete, de disco rígido ou de CD (ISO) a carregar</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Selecionar o ficheiro de kernel</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Indique um ficheiro initrd a carregar</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Init&amp;rd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Selecionar o ficheiro de imagem de disco</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Selecionar o ficheiro initrd</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Selecionar o ficheiro syslinux.cfg ou isolinux.cfg</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>Espaço a reservar para os ficheiros do utilizador que se mantêm ao reiniciar. Só funciona em LiveUSB do Ubuntu e derivados. Se o valor exceder a capacidade da unidade, será utilizado todo o espaço disponível.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>Espaço para manter ficheiros ao reiniciar (só Ubuntu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Selecione o tipo de destino da instalação</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Selecione a unidade onde pretende instalar</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>&amp;Unidade:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Transferência dos ficheiros</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Extração e cópia dos ficheiros</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Instalação do gestor de arranque</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. Instalação concluída</translation>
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
        <translation>Tem de ser executado como root</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>O %2 tem de ser executado como root. Feche-o e volte a executá-lo com:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;ou:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>Desinstalador do %1</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>O %1 encontra-se instalado. Pretende remover a versão existente?</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Desinstalação concluída</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>O %1 foi desinstalado.</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. Start it again for another try.</source>
        <translation>Não foi possível remover o %1 por completo. Volte a iniciá-lo para tentar de novo.</translation>
    </message>
    <message>
        <source>To use %1 without removing the installation, delete the file %2.</source>
        <translation>Para utilizar o %1 sem remover a instalação, elimine o ficheiro %2.</translation>
    </message>
    <message>
        <source>The installed files were not found in /boot. If /boot is a partition of its own, mount it and start %1 again.</source>
        <translation>Os ficheiros instalados não foram encontrados em /boot. Se /boot for uma partição separada, monte-a e volte a iniciar o %1.</translation>
    </message>
</context>
</TS>
