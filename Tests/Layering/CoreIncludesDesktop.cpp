// Must not compile with the include paths of PellmoraCore.
#include <PellmoraDesktop/Input/InputEvent.h>
