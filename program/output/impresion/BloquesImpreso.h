#pragma once
// The five blocks of the printed return form, top to bottom, each its frame,
// its fixed texts and its values. Millimetres from the top left corner of
// the printable area.

#include <QString>

class Hoja;
struct DatosImpreso;

void ImprimirCabecera(Hoja& hoja, const DatosImpreso& datos);
void ImprimirDeclarante(Hoja& hoja, const DatosImpreso& datos);
void ImprimirTipoDeclaracion(Hoja& hoja, const DatosImpreso& datos);
void ImprimirResumen(Hoja& hoja, const DatosImpreso& datos);
void ImprimirFirma(Hoja& hoja, const DatosImpreso& datos, const QString& tituloCastellano,
                   const QString& tituloEuskera);

// The administration's own texts on the heading.
inline const QString kAdministracionEuskera = QStringLiteral("FORU OGASUNA");
inline const QString kAdministracionCastellano = QStringLiteral("HACIENDA FORAL");
inline const QString kDireccionWeb = QStringLiteral("www.example-hacienda.eus");
