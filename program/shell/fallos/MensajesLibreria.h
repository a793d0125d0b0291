#pragma once

// Shows the library's messages to the user (a failed step of the schema
// upgrade, a failed copy of a record's own data) in a critical message box,
// on the interface thread whichever thread the library runs on.
void InstalarMensajesLibreria();
