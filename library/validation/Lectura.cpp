#include "library/validation/Lectura.h"

#include "library/data/Conversiones.h"
#include "library/data/FechasPeriodos.h"

namespace Kendrum::Importacion {

std::optional<double> ValorNumerico(QStringView texto) {
  // Most fields are blanks, an optional sign and digits: read those here and
  // leave the other forms (decimals, exponents, long numbers) to LeerNumero.
  const QStringView t = SinBlancos(texto);
  qsizetype i = 0;
  const bool negativo = !t.isEmpty() && t[0] == u'-';
  if (!t.isEmpty() && (t[0] == u'-' || t[0] == u'+')) ++i;
  const qsizetype digitos = t.size() - i;
  if (digitos < 1 || digitos > 18) return LeerNumero(texto.toString());
  int64_t n = 0;
  for (; i < t.size(); ++i) {
    const char16_t c = t[i].unicode();
    if (c < u'0' || c > u'9') return LeerNumero(texto.toString());
    n = n * 10 + (c - u'0');
  }
  return negativo ? -static_cast<double>(n) : static_cast<double>(n);
}

bool FechaValida(QStringView fecha) {
  // Eight digits, the form of every date of a record, are checked here by
  // the rules of ValidarFecha; any other text goes to it.
  if (fecha.size() != 8) return General::ValidarFecha(fecha.toString(), true);
  int digitos[8];
  for (int i = 0; i < 8; ++i) {
    const char16_t c = fecha[i].unicode();
    if (c < u'0' || c > u'9') return General::ValidarFecha(fecha.toString(), true);
    digitos[i] = c - u'0';
  }
  const int anio = digitos[0] * 1000 + digitos[1] * 100 + digitos[2] * 10 + digitos[3];
  const int mes = digitos[4] * 10 + digitos[5];
  const int dia = digitos[6] * 10 + digitos[7];
  if (anio == 0 && mes == 0 && dia == 0) return true;
  if (mes < 1 || mes > 12) return false;
  int ultimo = 31;
  if (mes == 4 || mes == 6 || mes == 9 || mes == 11) ultimo = 30;
  if (mes == 2) ultimo = anio % 4 == 0 ? 29 : 28;
  return dia >= 1 && dia <= ultimo;
}

bool NumericoGuion(QStringView texto) {
  for (const QChar c : texto)
    if ((c < u'0' || c > u'9') && c != u'-') return false;
  return true;
}

bool MayorQue(QStringView texto, double limite) {
  const auto n = ValorNumerico(texto);
  return n && *n > limite;
}

bool IgualA(QStringView texto, double numero) {
  const auto n = ValorNumerico(texto);
  return n && *n == numero;
}

double NumeroInicial(QStringView texto) {
  double numero = 0;
  double escala = 0;  // 0 before the decimal point, then 0.1, 0.01, ...
  bool negativo = false;
  bool empezado = false;  // a sign or a digit has been read
  for (QChar c : texto) {
    const char16_t u = c.unicode();
    if (u == u' ') continue;
    if (!empezado && (u == u'-' || u == u'+')) {
      negativo = u == u'-';
      empezado = true;
    } else if (u >= u'0' && u <= u'9') {
      empezado = true;
      if (escala == 0) {
        numero = numero * 10 + (u - u'0');
      } else {
        numero += escala * (u - u'0');
        escala /= 10;
      }
    } else if (u == u'.' && escala == 0) {
      empezado = true;
      escala = 0.1;
    } else {
      break;
    }
  }
  return negativo ? -numero : numero;
}

QString TextoCentesimas(double centesimas) { return TextoNumero(centesimas / 100); }

}  // namespace Kendrum::Importacion
