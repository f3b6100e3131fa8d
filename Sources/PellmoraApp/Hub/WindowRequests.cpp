#include <PellmoraApp/Hub/WindowRequests.h>

#include "moc_WindowRequests.cpp"
