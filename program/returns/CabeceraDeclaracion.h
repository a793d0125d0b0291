#pragma once
// The header that the records window and the import window show over the
// current return: the declarant's tax number and name, then the return's
// year, period, type and sequence number, in their boxes txtNifDeclarante,
// txtNombreDeclarante, txtEjercicio, txtPeriodo, txtTipo and txtCodInt.

class QWidget;

// Fills those boxes of `ventana` from the current declarant and return. An
// ordinary return leaves the type box as it is; a substitutive mark wins
// over a complementary one.
void RellenarCabeceraDeclaracion(QWidget* ventana);
