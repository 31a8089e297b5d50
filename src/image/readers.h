// The boot-menu readers. GRUB 2's runs its menus as scripts, as GRUB does; the others know a few
// shapes of line and pass over the rest. The option readers return the entry with the first kernel options.
#pragma once

#include "image/menureader.h"

// syslinux, isolinux, extlinux and pxelinux.
bootentrylist syslinuxentries(const QString &text, menucontext &context, const QStringList &visitedcfgs);
bootentry syslinuxoptions(const QString &text, menucontext &context, const QStringList &visitedcfgs);

// GRUB 2. All three store the variables they meet in the context's `grubvars`.
bootentrylist grub2entries(const QString &text, menucontext &context, const QStringList &visitedcfgs);
bootentry grub2options(const QString &text, menucontext &context, const QStringList &visitedcfgs);
void readgrubvars(const QString &text, menucontext &context);

// GRUB legacy, which has neither variables nor includes.
bootentrylist grubentries(const QString &text, menucontext &context);
bootentry grubkerneloptions(const QString &text, menucontext &context);
