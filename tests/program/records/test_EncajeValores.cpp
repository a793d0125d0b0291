// Every amount and count the records window, the record editor and the
// own-data editors show, at its widest, shows whole and readable, in both
// languages and both number formats.
#include <QLocale>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <gtest/gtest.h>

#include "program/records/ctrDpbi.h"
#include "program/records/ctrDpdoi.h"
#include "program/records/ctrDpfe.h"
#include "program/records/ctrDpfr.h"
#include "program/shell/controles/NumeroRegional.h"
#include "tests/program/records/DatosPropiosPrueba.h"
#include "tests/program/records/EditorDeclaradoPrueba.h"
#include "tests/support/program/Encaje.h"
#include "tests/support/program/IdiomaPrueba.h"
#include "tests/support/program/Regional.h"

namespace {

class EncajeDeclarados : public VentanaDeclaradosPrueba {};

TEST_F(EncajeDeclarados, ListAmountsAndTheRecordCountShowWhole) {
  // More rows than the list shows, so that its scroll bar takes its room;
  // the largest amounts a record holds, eleven whole digits.
  Declarados(12);
  const qint64 importes[] = {-9999999999999, 9999999999999, -1, 0};
  for (int i = 0; i < 4; ++i)
    bases_.EjecutarMod(QStringLiteral("UPDATE tOperadores SET IMPTF = %1 WHERE CSDO = %2")
                           .arg(importes[i])
                           .arg(Clave(i + 1)));
  for (const Prueba::Presentacion& p : Prueba::kPresentaciones) {
    SCOPED_TRACE(p.idioma + p.regional);
    IdiomaPrueba idioma(p.idioma);
    Prueba::Regional regional{QLocale(p.regional)};
    Abrir();
    QTableView* tabla = Tabla();
    ASSERT_TRUE(tabla->verticalScrollBar()->isVisible());
    const int columna = TablaDeclarados::kImporte;
    const int izquierda = tabla->columnViewportPosition(columna);
    const int visible =
        std::min(izquierda + tabla->columnWidth(columna), tabla->viewport()->width()) - izquierda;
    const QAbstractItemModel* m = tabla->model();
    EXPECT_EQ(m->index(0, columna).data().toString(),
              FormatoNumero(-99999999999.99, QStringLiteral("#,##0.00")));
    for (int fila = 0; fila < m->rowCount(); ++fila)
      EXPECT_TRUE(Prueba::Cabe(m->index(fila, columna).data().toString(), tabla->font(),
                               Prueba::AnchoCelda(tabla, visible)));
    // A count of nine digits in the header, which only shows.
    auto* cuenta = En<QLineEdit>("txtDeclarados");
    cuenta->setText(QStringLiteral("999999999"));
    EXPECT_TRUE(Prueba::CabeEnCaja(cuenta));
    EXPECT_TRUE(Prueba::SoloMuestra(cuenta));
    delete ventana_.data();
  }
}

class EncajeEditor : public EditorDeclaradoPrueba {};

TEST_F(EncajeEditor, InvoiceAmountsShowWholeAndDescriptionsReadable) {
  for (const Prueba::Presentacion& p : Prueba::kPresentaciones) {
    SCOPED_TRACE(p.idioma + p.regional);
    IdiomaPrueba idioma(p.idioma);
    Prueba::Regional regional{QLocale(p.regional)};
    AbrirEditor();
    Prueba::ComprobarCajasNumericas(Factura());
    for (const char* descripcion : {"txtDesLibro", "txtDesOpe", "txtDesPais", "txtDesClave"})
      EXPECT_TRUE(Prueba::SoloMuestra(EnEditor(descripcion)));
    delete ventana_.data();
  }
}

class EncajeDatosPropios : public DatosPropiosPrueba {};

TEST_F(EncajeDatosPropios, EveryOwnDataAmountAndCountShowsWhole) {
  for (const Prueba::Presentacion& p : Prueba::kPresentaciones) {
    SCOPED_TRACE(p.idioma + p.regional);
    IdiomaPrueba idioma(p.idioma);
    Prueba::Regional regional{QLocale(p.regional)};
    Crear<ctrDpfe>();
    Prueba::ComprobarCajasNumericas(editor_);
    Crear<ctrDpfr>();
    Prueba::ComprobarCajasNumericas(editor_);
    Crear<ctrDpbi>();
    Prueba::ComprobarCajasNumericas(editor_);
    // The code descriptions only show, readably.
    Crear<ctrDpdoi>();
    for (const char* descripcion : {"txtDesTOI", "txtDesCD", "txtDesCEM"})
      EXPECT_TRUE(Prueba::SoloMuestra(Caja(descripcion)));
  }
}

}  // namespace
