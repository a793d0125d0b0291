// No line crashes the checks: short, long, empty, blank, non-ASCII and random
// lines, and correct lines with random characters put in, each through the
// entry (validation and import) and through the checks on the uncleaned line.
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "library/data/Registro.h"
#include "library/validation/FormatoRegistro.h"
#include "library/validation/SesionImportacion.h"
#include "library/validation/ValidarDeclarado.h"
#include "library/validation/ValidarDeclarante.h"
#include "library/validation/cImportacion.h"
#include "tests/support/BasesPrueba.h"
#include "tests/support/LineasPrueba.h"

using namespace Kendrum;
using namespace Kendrum::Importacion;

namespace {

// Builds 4533 lines: 7 fixed ones, 24 cut or lengthened correct ones, 2 of the upper byte range,
// 1500 random and 3000 altered. The seed is fixed, so the set is the same in every run.
std::vector<QString> LineasGeneradas() {
  const std::vector<QString> correctas = {Prueba::Declarante(),     Prueba::Emitida("2011"),
                                          Prueba::Emitida("2013"),  Prueba::Emitida(),
                                          Prueba::Recibida("2013"), Prueba::Recibida(),
                                          Prueba::Bien(),           Prueba::Intracomunitaria()};
  std::vector<QString> lineas = {QString(),
                                 QStringLiteral("1"),
                                 QStringLiteral("2"),
                                 QStringLiteral("0"),
                                 QString(500, u' '),
                                 QStringLiteral("2") + QString(499, u' '),
                                 QStringLiteral("1") + QString(499, u' ')};
  // A correct line has 500 characters, so these are one too short, one too long, and one cut just
  // before position 236, where the fields of the single books start.
  for (const QString& l : correctas) {
    lineas.push_back(l.left(499));
    lineas.push_back(l + u' ');
    lineas.push_back(l.left(235));
  }
  QString latin(500, u' ');
  for (int i = 0; i < 500; ++i) latin[i] = QChar(0x80 + i % 0x80);
  lineas.push_back(QStringLiteral("2") + latin.mid(1));
  lineas.push_back(QStringLiteral("1") + latin.mid(1));

  std::mt19937 azar(718);
  auto caracter = [&](bool cualquiera) {
    // Any UTF-16 unit (lone surrogates included), or a byte as the code page
    // would give it.
    return cualquiera ? QChar(static_cast<char16_t>(azar() % 0x10000))
                      : QChar(static_cast<char16_t>(azar() % 0x100));
  };
  // A random 16-bit unit would hardly ever be one of these, so four lines in five get their first
  // character from this list.
  const char16_t primeros[] = {u'0', u'1', u'2', u'3', u'N', u' '};
  for (int n = 0; n < 1500; ++n) {
    // Every third line has a length from 0 to 599; an empty one has no first character to set,
    // hence the test on longitud below.
    const int longitud = n % 3 == 0 ? static_cast<int>(azar() % 600) : 500;
    QString l(longitud, u' ');
    const bool cualquiera = n % 2 == 0;
    for (int i = 0; i < longitud; ++i) l[i] = caracter(cualquiera);
    if (longitud > 0 && n % 5 != 0) l[0] = QChar(primeros[azar() % 6]);
    lineas.push_back(l);
  }
  // Correct lines with a few characters changed reach the deeper checks.
  const char16_t utiles[] = {u'0', u'9', u' ', u'-', u'N', u'A', u'Z', u'2', u'\u00E9', u'\0'};
  // Only indexes 1 to 499 are changed, so the first character stays and the line is still read as
  // its own kind of record. One to six draws are made, and two may hit the same place.
  for (int n = 0; n < 3000; ++n) {
    QString l = correctas[n % correctas.size()];
    for (int k = 1 + static_cast<int>(azar() % 6); k > 0; --k)
      l[1 + static_cast<int>(azar() % 499)] = QChar(utiles[azar() % 10]);
    lineas.push_back(l);
  }
  return lineas;
}

// A fault array of rows 0 to 1 whose codes are messages the program knows.
void ComprobarErrores(const Matriz& m, const QString& linea) {
  // An ASSERT here leaves this function only; the caller goes on with its next check.
  ASSERT_EQ(m.Dimensiones(), 2);
  ASSERT_EQ(m.UBound(1), 1);
  ASSERT_GE(m.UBound(2), 0);
  // An array without faults still has its column 0, and the empty first cell is what says so.
  if (m(0, 0).EsVacio()) return;
  for (int k = 0; k <= m.UBound(2); ++k) {
    const int codigo = m(0, k).Entero32();
    EXPECT_TRUE(codigo >= 0 && codigo <= 130) << codigo << " in " << linea.toStdString();
    EXPECT_TRUE(m(1, k).EsTexto());
  }
}

TEST(LineasAleatorias, NoLineCrashesTheChecks) {
  Prueba::BasesPrueba bases;
  bases.CrearDeclaraciones({7});
  // The run is open around all the lines, so the records of the accepted ones stay in it until
  // Terminar.
  SesionImportacion sesion(bases.mod());
  for (const QString& linea : LineasGeneradas()) {
    // Each line goes through validation first and then import, each time with a new object, so no
    // state passes from one to the other.
    for (const bool importar : {false, true}) {
      auto imp = Registro::Crear<cImportacion>(QStringLiteral("Kendrum.cImportacion"));
      imp->setMdbmod(bases.mod());
      imp->setMdblec(bases.lec());
      imp->setEjercicioMax(2017);
      imp->setEjercicioMin(2009);
      imp->setDeclaracion(int32_t{7});
      imp->setEjercicio(2014);
      imp->setPeriodo(1);
      imp->setPeriodicidad(1);
      imp->setExisDte(-1);
      imp->setResultado(ResultadoLinea::Correcto);
      QString l = linea;
      Valor errores;
      int32_t sinUso = 0;
      ASSERT_NO_THROW(importar ? imp->importDeclarado(l, errores, sinUso)
                               : imp->ValDeclaracion(l, errores, sinUso))
          << linea.toStdString();
      // The call may rewrite characters of the line it is given, but the length must stay, as
      // fields are found by position.
      EXPECT_EQ(l.size(), linea.size());
      ComprobarErrores(errores.matriz(), linea);
      // Checked both ways: a reported fault needs one of these two results, and these results need
      // a reported fault.
      const bool conFallos = !errores.matriz()(0, 0).EsVacio();
      EXPECT_EQ(conFallos, imp->Resultado() == ResultadoLinea::ConFallos ||
                               imp->Resultado() == ResultadoLinea::Desconocido);
    }
    // The checks themselves take any text, cleaned or not.
    Matriz campos = DesglosarRegistroDeclarado(linea, true);
    // The 500 is the expected length, not that of the line, so a line of another length must come
    // back as a fault and not as an exception.
    ASSERT_NO_THROW(ComprobarErrores(
        ValidarDeclarado(campos, 500, bases.lec(), 2014, 3, linea, kModoImportar), linea));
    ASSERT_NO_THROW(ComprobarErrores(
        ValidarRegistroDeclarante(DesglosarRegistroDeclarante(linea), 500, 2017, 2009, linea),
        linea));
  }
  sesion.Terminar();
}

}  // namespace
