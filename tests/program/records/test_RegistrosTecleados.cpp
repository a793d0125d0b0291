// A record of each book typed through the real editors, saved, opened again
// with the values typed, and found in the rows the submission file is
// written from, with the columns it was typed with.

#include <QPlainTextEdit>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "library/data/Registro.h"
#include "library/store/DeclaradosFichero.h"
#include "library/store/cExportacion.h"
#include "program/records/SeleccionTabla.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/controles/CajaFecha.h"
#include "program/shell/controles/CajaNum.h"
#include "tests/program/records/VentanaDeclaradosPrueba.h"
#include "tests/support/program/IdiomaPrueba.h"
#include "tests/support/program/Regional.h"
#include "tests/support/program/TecleoRegistros.h"

namespace {

using Prueba::DatosComunes;

using namespace Kendrum::ColumnasFichero;

// One book's record: how it is typed, what its boxes show when it is opened
// again (texts as shown, dates, amounts in hundredths) and its submission
// columns.
struct Caso {
  // Printed when a case fails and used as the suffix of the parameterised test's name, so it must
  // be unique among the cases and hold just letters and digits, as googletest asks of such names.
  std::string nombre;
  std::function<int32_t(QWidget*)> teclear;
  std::vector<std::pair<const char*, QString>> textos;
  std::vector<std::pair<const char*, QDate>> fechas;  // a null date: an empty box
  std::vector<std::pair<const char*, int64_t>> importes;
  // The first member is the column's index in a submission row. An empty text means the column
  // must come out blank, which is not the same as the 0 some missing values give.
  std::vector<std::pair<int, QString>> columnas;
};

// googletest finds this by the argument's type; without it a failing parameter would be shown as a
// dump of the object's bytes.
void PrintTo(const Caso& caso, std::ostream* salida) { *salida << caso.nombre; }

// 25 January 2014 gives 20140125. A null date gives an empty text, not 0, so where a date may be
// missing the caller tests it first and puts 0 itself.
QString FechaColumna(const QDate& fecha) { return fecha.toString(QStringLiteral("yyyyMMdd")); }
// QString::number ignores the locale in force, so 302500 stays 302500, with no grouping mark,
// under the Spanish format too.
QString N(int64_t n) { return QString::number(n); }

// What the declared party and the invoice tab give to every book.
void Comunes(Caso& c, const DatosComunes& f) {
  // Adds to the lists instead of assigning them, so a book's own entries can follow. Their order
  // is free, since entries are looked up by box name or column index.
  c.textos.insert(c.textos.end(), {{"txtNIF", f.nif},
                                   {"txtNifRepLegal", f.representante},
                                   {"txtNombre", f.nombre},
                                   {"txtPais", f.pais},
                                   {"txtClave", f.claveIdentificacion},
                                   {"txtNoIDFiscal", f.nifResidencia},
                                   {"txtCDTL", f.libro},
                                   {"txtCDO", f.claveOperacion},
                                   {"txtIDFac", f.idFactura},
                                   {"txtNumReg", f.numeroRegistro}});
  c.fechas.insert(c.fechas.end(), {{"txtFechaExp", f.expedicion}, {"txtFechaOpe", f.operacion}});
  // Hundredths on both sides: a box holding 2,600.00 reads as 260000, the same whole number the
  // submission column holds, so one value serves both checks.
  c.importes.insert(c.importes.end(), {{"cnuBaseImp", f.base},
                                       {"cnuTipoImp", f.tipo},
                                       {"cnuCuota", f.cuota},
                                       {"cnuImpFac", f.total}});
  // A missing value may look different here than in its box: an empty claveIdentificacion or a
  // null operacion shows as a blank box but is written as 0. The expedicion date has no such case,
  // so a record must carry a valid one to get a date column.
  c.columnas.insert(c.columnas.end(),
                    {{kNIF, f.nif},
                     {kNREP, f.representante},
                     {kNOMBRE, f.nombre},
                     {kPAIS, f.pais},
                     {kCNIPR, f.claveIdentificacion.isEmpty() ? N(0) : f.claveIdentificacion},
                     {kNIFDPR, f.nifResidencia},
                     {kCDTL, f.libro},
                     {kCDO, f.claveOperacion},
                     {kFDE, FechaColumna(f.expedicion)},
                     {kFDO, f.operacion.isValid() ? FechaColumna(f.operacion) : N(0)},
                     {kTIPOIMP, N(f.tipo)},
                     {kBIMP, N(f.base)},
                     {kCUOTA, N(f.cuota)},
                     {kIMPTF, N(f.total)},
                     {kIDFACTURA, f.idFactura},
                     {kNODEREG, f.numeroRegistro}});
}

// Starts a case with what the books share; the caller then adds its own boxes and columns. The
// record's type R picks the TeclearRegistro that types it.
template <class R>
Caso Empezar(std::string nombre, const R& r) {
  // The record is captured by value because the case outlives it: the parameterised cases are
  // built from temporaries when the tests are registered, and typed later. A reference would be
  // left dangling.
  Caso c{std::move(nombre),
         [r](QWidget* ventana) { return Prueba::TeclearRegistro(ventana, r); },
         {},
         {},
         {},
         {}};
  Comunes(c, r.comun);
  return c;
}

Caso Emitidas(const Prueba::RegistroE& r) {
  Caso c = Empezar("IssuedE", r);
  // The two counts go with the texts, not the amounts, because amounts are read back multiplied by
  // 100: a count of 3 must show as 3, not compare as 300.
  c.textos.insert(c.textos.end(), {{"cnuNOFAC", N(r.facturas)},
                                   {"cnuNOREG", N(r.registros)},
                                   {"txtIIA", r.inicial},
                                   {"txtIFR", r.final},
                                   {"txtSi", r.situacion},
                                   {"txtRefCat", r.referencia},
                                   {"txtMCId", r.medioCobro},
                                   {"txtMC_CC", r.cuentaCobro},
                                   {"txtMARId", r.marcaCaja}});
  c.fechas.push_back({"txtFMC", r.fechaCobro});
  c.importes.insert(
      c.importes.end(),
      {{"cnuTRE", r.tipoRecargo}, {"cnuCRE", r.cuotaRecargo}, {"cnuIC", r.importeCobro}});
  // The last three entries take one column of each other book and expect it blank, so a row
  // carrying another book's data as well would fail.
  c.columnas.insert(c.columnas.end(), {{kFE_NOFAC, N(r.facturas)},
                                       {kFE_NOREG, N(r.registros)},
                                       {kFE_IIA, r.inicial},
                                       {kFE_IFR, r.final},
                                       {kFE_TRE, N(r.tipoRecargo)},
                                       {kFE_CRE, N(r.cuotaRecargo)},
                                       {kFE_SDI, r.situacion},
                                       {kFE_REFCAT, r.referencia},
                                       {kFE_FMC, FechaColumna(r.fechaCobro)},
                                       {kFE_IC, N(r.importeCobro)},
                                       {kFE_MC, r.medioCobro},
                                       {kFE_MC_CC, r.cuentaCobro},
                                       {kFE_MAR, r.marcaCaja},
                                       {kFR_NOFAC, {}},
                                       {kBI_PAD, {}},
                                       {kDOI_TOI, {}}});
  return c;
}

Caso Recibidas(const Prueba::RegistroR& r) {
  Caso c = Empezar(r.fechaPago.isValid() ? "ReceivedRPaidByCash" : "ReceivedR", r);
  c.textos.insert(
      c.textos.end(),
      {{"cnuNOFAC", N(r.facturas)}, {"cnuNOREG", N(r.registros)}, {"txtIIA", r.inicial}});
  c.importes.push_back({"cnuCD", r.deducible});
  // Without a payment date the payment boxes are not looked up at all, while their columns below
  // are still compared, with 0 expected for the date.
  if (r.fechaPago.isValid()) {
    c.fechas.push_back({"txtFMP", r.fechaPago});
    c.textos.insert(
        c.textos.end(),
        {{"txtMPId", r.medioPago}, {"txtMP_CC", r.cuentaPago}, {"txtMARId", r.marcaCaja}});
    c.importes.push_back({"cnuIP", r.importePago});
  }
  c.columnas.insert(c.columnas.end(),
                    {{kFR_NOFAC, N(r.facturas)},
                     {kFR_NOREG, N(r.registros)},
                     {kFR_IIA, r.inicial},
                     {kFR_CD, N(r.deducible)},
                     {kFR_FMP, r.fechaPago.isValid() ? FechaColumna(r.fechaPago) : N(0)},
                     {kFR_IP, N(r.importePago)},
                     {kFR_MP, r.medioPago},
                     {kFR_MP_CC, r.cuentaPago},
                     {kFR_MAR, r.marcaCaja},
                     {kFE_NOFAC, {}},
                     {kBI_PAD, {}},
                     {kDOI_TOI, {}}});
  return c;
}

// A received invoice paid by the cash criterion: its key brings the payment
// data.
Prueba::RegistroR PagadaPorCaja() {
  Prueba::RegistroR r;
  r.comun.claveOperacion = QStringLiteral("Z");
  r.comun.idFactura = QStringLiteral("R-78");
  // This date is what makes Recibidas expect the payment boxes; the other payment values alone
  // would not. The amount after it is 3,025.00 in hundredths.
  r.fechaPago = {2014, 1, 25};
  r.importePago = 302500;
  r.medioPago = QStringLiteral("C");
  r.cuentaPago = QStringLiteral("ES9121000418450200051332");
  r.marcaCaja = QStringLiteral("S");
  return r;
}

Caso Bienes(const Prueba::RegistroI& r) {
  Caso c = Empezar("InvestmentGoodsI", r);
  c.textos.insert(c.textos.end(),
                  {{"txtPAD", r.prorrata}, {"txtIDE", r.entrega}, {"txtIDBIEN", r.bien}});
  c.fechas.push_back({"txtFIU", r.inicioUso});
  c.importes.insert(c.importes.end(),
                    {{"cnuRAD", r.regularizacion}, {"cnuRADE", r.regularizacionEntrega}});
  c.columnas.insert(c.columnas.end(), {{kBI_PAD, r.prorrata},
                                       {kBI_RAD, N(r.regularizacion)},
                                       {kBI_IDE, r.entrega},
                                       {kBI_RADE, N(r.regularizacionEntrega)},
                                       {kBI_FIU, FechaColumna(r.inicioUso)},
                                       {kBI_IDBIEN, r.bien},
                                       {kFE_NOFAC, {}},
                                       {kFR_NOFAC, {}},
                                       {kDOI_TOI, {}}});
  return c;
}

Caso Intracomunitarias(const Prueba::RegistroU& r) {
  Caso c = Empezar("IntraCommunityU", r);
  // This book's own data are texts throughout, so the same strings serve for the boxes and the
  // columns, and no dates or amounts are added to the common ones.
  c.textos.insert(c.textos.end(), {{"txtTOI", r.tipoOperacion},
                                   {"txtCD", r.claveDeclarado},
                                   {"txtCEM", r.estado},
                                   {"txtPDE", r.plazo},
                                   {"txtDESBIEN", r.bienes},
                                   {"txtDOI", r.direccion},
                                   {"txtPOI", r.poblacion},
                                   {"txtCP", r.codigoPostal},
                                   {"txtOFOD", r.otros}});
  c.columnas.insert(c.columnas.end(), {{kDOI_TOI, r.tipoOperacion},
                                       {kDOI_CD, r.claveDeclarado},
                                       {kDOI_CEM, r.estado},
                                       {kDOI_PDE, r.plazo},
                                       {kDOI_DESBIEN, r.bienes},
                                       {kDOI_DOI, r.direccion},
                                       {kDOI_POI, r.poblacion},
                                       {kDOI_CP, r.codigoPostal},
                                       {kDOI_OFOD, r.otros},
                                       {kFE_NOFAC, {}},
                                       {kFR_NOFAC, {}},
                                       {kBI_PAD, {}}});
  return c;
}

// The records window of a January 2014 return, monthly, as the user's.
class TecleoPrueba : public VentanaDeclaradosPrueba {
 protected:
  void SetUp() override {
    VentanaDeclaradosPrueba::SetUp();
    objListaDeclaraciones().Periodo = 1;
  }

  // The text a box of the editor shows.
  QString Mostrado(const char* caja) const {
    QWidget* w = ventana_->findChild<QWidget*>(QLatin1String(caja));
    if (!w) {
      ADD_FAILURE() << "no box " << caja;
      return {};
    }
    // The kinds are tried in turn: a date box and a multi-line box have their own way to give
    // their text, and what is left is taken to be a QLineEdit, so a name listed in textos must
    // belong to one of the three.
    if (auto* fecha = qobject_cast<CajaFecha*>(w)) return fecha->Text();
    if (auto* varias = qobject_cast<QPlainTextEdit*>(w)) return varias->toPlainText();
    return qobject_cast<QLineEdit*>(w)->text();
  }
  int64_t Centesimas(const char* caja) const {
    auto* numero = ventana_->findChild<CajaNum*>(QLatin1String(caja));
    if (!numero) {
      ADD_FAILURE() << "no amount box " << caja;
      return -1;
    }
    // Rounds instead of truncating, since a decimal amount may fall just under its value in
    // binary: 19.99 * 100 gives 1998.9999..., which a plain cast would turn into 1998.
    return std::llround(numero->Value() * 100);
  }

  // Opens the record of `clave` from the list and checks that its boxes show
  // what was typed. Whatever the models hold before, opening reads the
  // store.
  void ComprobarCajas(const Caso& caso, int32_t clave) {
    objDeclarado().InicializarDeclarado();
    SeleccionarElemento(Tabla(), clave);
    Prueba::Tecleo::Clic(Lista(), "cmdEditar");
    // The list gone means the editor has taken its place. A fatal failure here ends just this
    // helper, not the test that called it.
    ASSERT_FALSE(Lista()) << "the editor opened";
    for (const auto& [caja, texto] : caso.textos)
      EXPECT_EQ(Mostrado(caja).toStdString(), texto.toStdString()) << caja;
    for (const auto& [caja, fecha] : caso.fechas) {
      auto* destino = ventana_->findChild<CajaFecha*>(QLatin1String(caja));
      ASSERT_TRUE(destino) << caja;
      // The expected text follows the box's own format, so the same date is right year first in
      // Basque. A null date expects the empty mask, such as ##/##/#### shown as __/__/____.
      const QString esperado = fecha.isValid()
                                   ? fecha.toString(Prueba::Tecleo::FormatoFecha(destino))
                                   : destino->Mask().replace(u'#', u'_');
      EXPECT_EQ(destino->Text().toStdString(), esperado.toStdString()) << caja;
    }
    for (const auto& [caja, centesimas] : caso.importes)
      EXPECT_EQ(Centesimas(caja), centesimas) << caja;
    // Cancel would close the window; saving the record unchanged goes back
    // to the list.
    EXPECT_EQ(Prueba::Tecleo::Guardar(ventana_), clave);
  }

  // The submission rows of the return, as the file writer reads them.
  std::vector<std::vector<QString>> FilasEnvio() const {
    // Reads through an exporter of its own, pointed at the store's path, so the rows come from
    // what was saved and not from what the window's models hold.
    auto exportacion =
        Kendrum::Registro::Crear<Kendrum::cExportacion>(QStringLiteral("Kendrum.cExportacion"));
    exportacion->mdbmod = RutaMdbMod;
    auto lector = exportacion->LeerDeclaradosParaFichero(kDeclaracion);
    std::vector<std::vector<QString>> filas;
    // Siguiente refills this one row until it returns false; push_back copies it, so the rows
    // gathered before keep their values.
    std::vector<QString> fila;
    while (lector->Siguiente(fila)) filas.push_back(fila);
    return filas;
  }

  static void ComprobarFila(const std::vector<QString>& fila, const Caso& caso, int32_t clave) {
    EXPECT_EQ(fila[kCSDO].toStdString(), N(clave).toStdString());
    EXPECT_EQ(fila[kCSCI].toStdString(), N(kDeclaracion).toStdString());
    for (const auto& [columna, texto] : caso.columnas)
      EXPECT_EQ(fila[columna].toStdString(), texto.toStdString()) << "column " << columna;
  }
};

class RegistrosTecleados : public TecleoPrueba, public ::testing::WithParamInterface<Caso> {};

TEST_P(RegistrosTecleados, TypedSavedReopenedAndInTheSubmissionRows) {
  const Caso& caso = GetParam();
  Abrir();
  EXPECT_EQ(caso.teclear(ventana_), Clave(1));
  ASSERT_TRUE(Lista()) << "saved without faults, back to the list";
  ASSERT_EQ(Tabla()->model()->rowCount(), 1);
  EXPECT_EQ(ClaveActual(), Clave(1)) << "the record saved is selected";
  ComprobarCajas(caso, Clave(1));
  // ComprobarCajas has saved the record a second time by now, so a single row with the typed
  // values also shows that reopening and saving neither repeats nor alters it.
  const auto filas = FilasEnvio();
  ASSERT_EQ(filas.size(), 1u);
  ComprobarFila(filas.front(), caso, Clave(1));
}

INSTANTIATE_TEST_SUITE_P(EachBook, RegistrosTecleados,
                         ::testing::Values(Emitidas({}), Recibidas({}), Recibidas(PagadaPorCaja()),
                                           Bienes({}), Intracomunitarias({})),
                         [](const ::testing::TestParamInfo<Caso>& prueba) {
                           return prueba.param.nombre;
                         });

// The four books one after another in one window, as the user's journey
// types them: each new record starts from the list the save before gave
// back.
class RegistrosSeguidos : public TecleoPrueba {
 protected:
  // Types the four first and reopens them afterwards, so that a later save that spoiled an earlier
  // record of another book would show. The locale and language are the caller's and must be in
  // force before this opens the window.
  void TeclearLosCuatro() {
    const Caso casos[] = {Emitidas({}), Recibidas({}), Bienes({}), Intracomunitarias({})};
    Abrir();
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(casos[i].nombre);
      EXPECT_EQ(casos[i].teclear(ventana_), Clave(i + 1));
      ASSERT_TRUE(Lista());
      EXPECT_EQ(Tabla()->model()->rowCount(), i + 1);
    }
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(casos[i].nombre);
      ComprobarCajas(casos[i], Clave(i + 1));
    }
    const auto filas = FilasEnvio();
    ASSERT_EQ(filas.size(), 4u);
    // The rows are expected in the order the records were saved, so row i belongs to Clave(i + 1);
    // the size is checked first because the loop indexes four rows.
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(casos[i].nombre);
      ComprobarFila(filas[i], casos[i], Clave(i + 1));
    }
  }
};

TEST_F(RegistrosSeguidos, FourBooksInOneReturnWithTheDecimalComma) {
  // Kept for the whole test, as amounts are both typed and read back under it. The expected
  // figures do not change, being whole hundredths.
  Prueba::Regional espanol(QLocale(QLocale::Spanish, QLocale::Spain));
  TeclearLosCuatro();
}

// Basque dates are typed year first.
TEST_F(RegistrosSeguidos, FourBooksInOneReturnInBasque) {
  // Dates in the boxes change with the language, while the submission columns still expect
  // yyyyMMdd.
  IdiomaPrueba euskera(kEuskera);
  TeclearLosCuatro();
}

// A record opened again and changed on both tabs is saved over itself.
TEST_F(RegistrosSeguidos, AReopenedRecordChangedOnBothTabsIsSavedOverItself) {
  using namespace Prueba::Tecleo;
  Prueba::RegistroR r;
  Abrir();
  ASSERT_EQ(Prueba::TeclearRegistro(ventana_, r), Clave(1));
  SeleccionarElemento(Tabla(), Clave(1));
  Clic(Lista(), "cmdEditar");
  QWidget* editor = CtrDatos();
  Escribir(editor, "txtNombre", QStringLiteral("PROVEEDOR CAMBIADO"));
  EscribirImporte(editor, "cnuBaseImp", 260000);
  ElegirPestana(editor, 1);
  EscribirImporte(DatosPropios(ventana_), "cnuCD", 54600);
  Escribir(DatosPropios(ventana_), "txtIIA", QStringLiteral("R-78"));
  // The same key back and still one row tell an update from a second insert.
  EXPECT_EQ(Guardar(ventana_), Clave(1));
  EXPECT_EQ(Tabla()->model()->rowCount(), 1);
  const auto filas = FilasEnvio();
  ASSERT_EQ(filas.size(), 1u);
  EXPECT_EQ(filas[0][kNOMBRE].toStdString(), "PROVEEDOR CAMBIADO");
  EXPECT_EQ(filas[0][kBIMP].toStdString(), "260000");
  EXPECT_EQ(filas[0][kFR_CD].toStdString(), "54600");
  EXPECT_EQ(filas[0][kFR_IIA].toStdString(), "R-78");
  // A save that wrote just the boxes touched would lose this one.
  EXPECT_EQ(filas[0][kIDFACTURA].toStdString(), r.comun.idFactura.toStdString())
      << "what was not changed stays";
}

}  // namespace
