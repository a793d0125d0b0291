/*
 * Composes one copy of the form by drawing its five blocks in order on a single sheet.
 * ImprimirDeclaracion wraps that drawing in a print job, while PintarDeclaracion can be used on a
 * sheet that already exists.
 */
#include "program/output/impresion/ImpresoModelo718.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>

#include "program/output/impresion/BloquesImpreso.h"
#include "program/output/impresion/Hoja.h"
#include "program/shell/dialogos/DocumentoImpreso.h"

void PintarDeclaracion(Hoja& hoja, const DatosImpreso& datos, const QString& tituloCastellano,
                       const QString& tituloEuskera) {
  // The face, size and attributes of the sheet are the same before and after
  // every copy, so that all copies start alike; also after a fault.
  QPainter& pintor = hoja.Pintor();
  pintor.save();
  struct Restaurar {
    QPainter& p;
    ~Restaurar() { p.restore(); }
  } restaurar{pintor};
  ImprimirCabecera(hoja, datos);
  ImprimirDeclarante(hoja, datos);
  ImprimirTipoDeclaracion(hoja, datos);
  ImprimirResumen(hoja, datos);
  ImprimirFirma(hoja, datos, tituloCastellano, tituloEuskera);
}

void ImprimirDeclaracion(QPrinter& impresora, const DatosImpreso& datos,
                         const QString& tituloCastellano, const QString& tituloEuskera) {
  // The sheet is made inside the callback because the painter and device are only given there.
  ImprimirDocumento(impresora, [&](QPainter& pintor, QPagedPaintDevice& dispositivo) {
    Hoja hoja(pintor, dispositivo);
    PintarDeclaracion(hoja, datos, tituloCastellano, tituloEuskera);
  });
}

QString SufijoDia(int16_t dia) {
  switch (dia) {
    // The listed days are exceptions to the default: 10 gives "ean", 11 gives "n" and 12 gives
    // "an".
    case 1:
    case 5:
    case 10:
    case 15:
    case 21:
    case 25:
    case 30:
      return QStringLiteral("ean");
    case 11:
    case 31:
      return QStringLiteral("n");
    default:
      // Days 30 and 31 were answered above, so the range can end at 29; 0 or 32 gives an empty
      // text.
      return dia >= 2 && dia <= 29 ? QStringLiteral("an") : QString();
  }
}
