#include "program/shell/controles/FechaIntroducida.h"

#include <QApplication>
#include <QMessageBox>

#include <optional>

#include "program/resources/TablaCadenas.h"
#include "program/shell/arranque/Globales.h"

namespace {

constexpr int kUltimaParte = 50;

// A part of the date as a number; nothing when it holds anything but digits.
std::optional<int> Numero(const QString& parte) {
  const QString recortada = parte.trimmed();
  if (recortada.isEmpty()) return std::nullopt;
  for (const QChar c : recortada)
    if (c < u'0' || c > u'9') return std::nullopt;
  return recortada.toInt();
}

int DiasDelMes(int mes, int anio) {
  switch (mes) {
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    case 2:
      return anio % 4 == 0 ? 29 : 28;
    default:
      return 31;
  }
}

bool FechaCorrecta(const QString& texto, bool euskera) {
  const QStringList partes = PartirFecha(texto);
  if (texto.trimmed().size() > 10) return false;
  const int numPartes = 1 + static_cast<int>(texto.count(u'/'));
  const int digitos = static_cast<int>((partes[1] + partes[2] + partes[3]).size());
  if ((digitos >= 1 && digitos != 8) || numPartes != 3) return false;
  const QString& dia = euskera ? partes[3] : partes[1];
  const QString& mes = partes[2];
  const QString& anio = euskera ? partes[1] : partes[3];
  if (dia.trimmed().isEmpty() && mes.trimmed().isEmpty() && anio.trimmed().isEmpty()) return true;
  const auto d = Numero(dia);
  const auto m = Numero(mes);
  const auto a = Numero(anio);
  // Digits missing or something other than digits: no date.
  if (!d || !m || !a) return false;
  if (*m < 1 || *m > 12) return false;
  return *d >= 1 && *d <= DiasDelMes(*m, *a);
}

}  // namespace

QStringList PartirFecha(const QString& texto) {
  QStringList partes(kUltimaParte + 1);
  int parte = 1;
  for (const QChar c : texto) {
    if (c == u'/')
      ++parte;
    else if (parte <= kUltimaParte)
      partes[parte] += c;
  }
  return partes;
}

bool ValidarFechaIntroducida(QString& texto, bool euskera) {
  texto.remove(u'_');
  if (FechaCorrecta(texto, euskera)) return true;
  QMessageBox aviso(QMessageBox::Warning, TablaCadenas::Texto(BaseIdioma + 233),
                    TablaCadenas::Texto(BaseIdioma + 232), QMessageBox::Ok,
                    QApplication::activeWindow());
  aviso.setObjectName(QStringLiteral("msgFechaIntroducida"));
  aviso.exec();
  return false;
}
