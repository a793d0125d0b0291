#pragma once
// The program's own icon, drawn here at the sizes the desktop asks for: a
// ledger page with the model number, as the program keeps the record books.

#include <QIcon>

QIcon IconoPrograma();
