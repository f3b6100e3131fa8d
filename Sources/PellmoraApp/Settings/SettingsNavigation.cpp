#include <PellmoraApp/Settings/SettingsNavigation.h>

#include "moc_SettingsNavigation.cpp"
