/*
 * Books the faults found in a record line into a table with one column per fault, and cleans up
 * lines and sign positions. A table starts with NuevosErrores and a caller's count of 0, and the
 * field checks pass both to AgregarFallo, which fills the next column and moves the count.
 * ComprobarTipoRegistro instead starts the table itself and writes column 0 without a count.
 */
#include "library/validation/Importacion.h"

#include "library/data/Cifras.h"
#include "library/data/Fallo.h"
#include "library/validation/Lectura.h"
#include "tressa/cMiscelaneos.h"

namespace Kendrum::Importacion {

Matriz NuevosErrores() { return Matriz::Tabla(0, 1, 0, 0); }

void AgregarFallo(Matriz& errores, int16_t& contador, int16_t codigo, const QString& valor) {
  if (contador == INT16_MAX) LanzarFallo(FalloDesbordamiento);
  // The first fault takes the empty column that NuevosErrores made: with a count of 0 and UBound 0
  // nothing grows. The second finds 1 above 0 and adds a column.
  if (errores.UBound(2) < contador) errores.RedimPreservar(contador);
  errores(0, contador) = codigo;
  errores(1, contador) = valor;
  ++contador;
}

bool SinFallos(const Matriz& errores) { return errores(0, 0).EsVacio(); }

bool ComprobarLongitud(const QString& linea, Matriz& errores, int16_t& contador, int32_t longitud,
                       int16_t codigo) {
  if (linea.size() == longitud) return true;
  AgregarFallo(errores, contador, codigo, QString());
  return false;
}

void ComprobarNoVacio(QStringView valor, Matriz& errores, int16_t& contador, int16_t codigo) {
  if (EsBlanco(valor)) AgregarFallo(errores, contador, codigo, QString());
}

void ComprobarDigitos(QStringView valor, Matriz& errores, int16_t& contador, int16_t codigo) {
  // The test of SoloDigitos, on the view: most values pass and need no copy.
  const char16_t* c = valor.utf16();
  const char16_t* fin = c + valor.size();
  while (c < fin && *c >= u'0' && *c <= u'9') ++c;
  // An empty value runs through the loop without a mismatch, so it needs its own test.
  if (valor.isEmpty() || c != fin) AgregarFallo(errores, contador, codigo, valor.toString());
}

void ComprobarMes(QStringView valor, Matriz& errores, int16_t& contador, int16_t codigo) {
  bool valido = false;
  if (valor.size() == 2) {
    const char16_t a = valor[0].unicode();
    const char16_t b = valor[1].unicode();
    const bool mes = (a == u'0' && b >= u'1' && b <= u'9') || (a == u'1' && b >= u'0' && b <= u'2');
    const bool trimestre = a >= u'1' && a <= u'4' && b == u'T';
    valido = mes || trimestre;
  }
  if (!valido) AgregarFallo(errores, contador, codigo, valor.toString());
}

bool ComprobarTipoRegistro(const QString& linea, Valor& errores) {
  errores = NuevosErrores();
  const QStringView primero = QStringView(linea).left(1);
  if (primero == u"0" || primero == u"1" || primero == u"2") return true;
  Matriz& m = errores.matriz();
  // No count is moved here, so a caller's count has to be 1 before another fault is appended, or
  // this one is overwritten.
  m(0, 0) = kFalloTipoRegistro;
  m(1, 0) = primero.toString();
  return false;
}

QString LimpiarLinea(const QString& linea) {
  // One object for every line of the thread: the clean-up keeps no state.
  thread_local const Tressa::cMiscelaneos misc;
  static const QString blanco = QStringLiteral(" ");
  return misc.ValidarCaracErrEnImp(linea, blanco);
}

qsizetype LimpiarLineaLeida(QString& linea) {
  QString limpia = LimpiarLinea(linea);
  // A line the clean-up leaves alone comes back as the same shared text, and
  // holds no such character: only a changed one is looked at.
  const qsizetype posicion = limpia.constData() == linea.constData()
                                 ? -1
                                 : linea.indexOf(QChar(QChar::ReplacementCharacter));
  // Only now may `linea` change, as the search above has to see the text before the clean-up.
  linea = std::move(limpia);
  return posicion + 1;
}

void AgregarFalloCaracterNoValido(Matriz& errores, qsizetype posicion) {
  // Rebuilds the count from the table: 0 when only the empty column exists, otherwise one past the
  // last, so three faults with UBound 2 give 3.
  auto contador = static_cast<int16_t>(SinFallos(errores) ? 0 : errores.UBound(2) + 1);
  AgregarFallo(errores, contador, kFalloCaracterNoValido, QString::number(posicion));
}

// `valor` is the function's own copy: writing to it detaches it, and the caller's text stays as it
// was.
QString ConvertirSigno(QString valor) {
  if (valor.isEmpty()) return valor;
  const QChar primero = valor[0];
  if (primero == u'-')
    valor[0] = u'&';
  else if (primero == u'N' || primero == u'n')
    valor[0] = u'-';
  return valor;
}

}  // namespace Kendrum::Importacion
