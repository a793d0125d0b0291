#include "program/records/Vinculo.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <cmath>

#include "library/data/Conversiones.h"
#include "library/data/Fallo.h"
#include "library/data/Valor.h"
#include "program/records/Modelos.h"
#include "program/records/cDeclarado.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/controles/CajaFecha.h"
#include "program/shell/controles/CajaNum.h"
#include "program/shell/controles/ConversionCajas.h"
#include "program/shell/controles/FechaIntroducida.h"
#include "program/shell/controles/Fechas.h"
#include "program/shell/controles/NumeroRegional.h"
#include "program/shell/controles/TextoControl.h"
#include "program/shell/fallos/Relanzar.h"

namespace Vinculo::Detalle {

namespace {

// Object doesn't support this property or method: a table naming a box its
// editor does not have.
constexpr long kFalloSinCaja = 438;

QString TextoDeLinea(const QWidget* caja) { return static_cast<const QLineEdit*>(caja)->text(); }

}  // namespace

QWidget* Caja(const QWidget* editor, const char* nombre) {
  QWidget* caja = editor->findChild<QWidget*>(QLatin1String(nombre));
  if (!caja)
    throw Kendrum::Fallo(kFalloSinCaja, kOrigenVertalo,
                         QStringLiteral("El control '%1' no tiene la caja '%2'")
                             .arg(editor->objectName(), QLatin1String(nombre)));
  return caja;
}

bool SeTeclea(const QWidget* caja, const QWidget* editor) {
  return caja->isEnabled() && caja->isVisibleTo(editor);
}

void MarcarModificado() { objDeclarado().Modificado = true; }

void MostrarTexto(QWidget* caja, const QString& valor) {
  if (auto* varias = qobject_cast<QPlainTextEdit*>(caja))
    varias->setPlainText(valor);
  else
    static_cast<QLineEdit*>(caja)->setText(valor);
}

bool TomarTexto(const QWidget* caja, QString& campo) {
  const QString texto = TextoCaja(caja);
  if (texto == campo) return false;
  campo = texto;
  return true;
}

void MostrarFecha(QWidget* caja, int32_t fecha) {
  static_cast<CajaFecha*>(caja)->setText(FechaPantalla(fecha));
}

bool TomarFecha(QWidget* caja, int32_t& campo, Momento momento) {
  auto* fecha = static_cast<CajaFecha*>(caja);
  if (momento == Momento::AlSalir) return ::TomarFecha(fecha, campo);
  // While typing, a date counts once it is whole and real (or empty); a
  // wrong one is told when the user leaves the box.
  QString texto = fecha->Text();
  texto.remove(u'_');
  if (!FechaIntroducidaCorrecta(texto, BaseIdioma != 0)) return false;
  const int32_t nueva = FechaAAAAMMDD(fecha->Text());
  if (nueva == campo) return false;
  campo = nueva;
  return true;
}

void PrepararNumero(QWidget* caja, const Digitos& digitos) {
  auto* numero = static_cast<CajaNum*>(caja);
  numero->PonerDigitos(digitos.enteros, digitos.decimales, digitos.negativos);
  numero->PonerFormato(QLatin1String(digitos.formato));
}

void MostrarNumero(QWidget* caja, double valor) { static_cast<CajaNum*>(caja)->setValue(valor); }

double LeerNumero(const QWidget* caja, Lectura lectura) {
  if (lectura == Lectura::Regional) return static_cast<const CajaNum*>(caja)->Value();
  return BC(Kendrum::Valor(TextoDeLinea(caja)));
}

bool MismoNumero(double a, double b, Igualdad igualdad) {
  switch (igualdad) {
    case Igualdad::Exacta:
      return a == b;
    case Igualdad::Real32:
      return static_cast<float>(a) == static_cast<float>(b);
    case Igualdad::Centesimas:
      // The model holds hundredths as computed (0,29 as 28.999999999999996),
      // so a value shown again unchanged is the same value.
      return std::llround(a * 100) == std::llround(b * 100);
  }
  return false;
}

void VaciarSiCero(QWidget* caja, double valor, Momento momento) {
  // A zero shows as an empty box; so does a lone minus sign, which reads as
  // no number at all. The box's own leaving shows any other number in its
  // format.
  if (momento == Momento::AlSalir && valor == 0) static_cast<QLineEdit*>(caja)->clear();
}

void MostrarEnteroCorto(QWidget* caja, int16_t valor) {
  Kendrum::Valor v(valor);
  static_cast<QLineEdit*>(caja)->setText(Kendrum::CStr(CB(v)));
}

bool TomarEnteroCorto(const QWidget* caja, int16_t& campo) {
  const QString texto = TextoDeLinea(caja);
  Kendrum::Valor mostrado(campo);
  if (texto == Kendrum::CStr(CB(mostrado))) return false;
  campo = Kendrum::AEntero16(BC(Kendrum::Valor(texto)));
  return true;
}

void MostrarEnteroLargo(QWidget* caja, int64_t valor, const Digitos& digitos) {
  static_cast<QLineEdit*>(caja)->setText(
      valor == 0 ? QString() : FormatoEntero(valor, QLatin1String(digitos.formato)));
}

bool TomarEnteroLargo(QWidget* caja, int64_t& campo, Momento momento) {
  // Read whole: a double would lose the last of its 18 digits.
  const int64_t nuevo = LeerEnteroRegional(TextoDeLinea(caja)).value_or(0);
  const bool cambia = nuevo != campo;
  if (cambia) campo = nuevo;
  VaciarSiCero(caja, static_cast<double>(nuevo), momento);
  return cambia;
}

}  // namespace Vinculo::Detalle
