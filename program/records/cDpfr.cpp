#include "program/records/cDpfr.h"

#include <QLocale>

#include "library/data/Conversiones.h"
#include "program/records/AlmacenDeclarados.h"
#include "program/records/Modelos.h"
#include "program/records/cDeclarado.h"

using Kendrum::Valor;

namespace {

// The held text in the library's own form, "." for the decimal point.
QString TextoLibreria(QString texto) {
  return texto.replace(QLocale().decimalPoint(), QStringLiteral("."));
}

// Load row columns of the received-invoice table.
namespace ColumnaFR {
enum : int { NOFAC, NOREG, IIA, CD, MP, MP_CC, FMP, IP, MAR };
}

}  // namespace

double cDpfr::IP() const { return DeCentesimas(Kendrum::CDbl(Valor(TextoLibreria(IP_)))); }

void cDpfr::setIP(double valor) {
  IP_ = Kendrum::TextoNumero(ACentesimas(valor));
  IP_.replace(u'.', QLocale().decimalPoint());
}

void cDpfr::InicializarTodo() { *this = cDpfr(); }

void cDpfr::InicializarPago() {
  FMP = 0;
  IP_ = QStringLiteral("0");
  MP.clear();
  MP_CC.clear();
}

void cDpfr::GuardarDPfr(Kendrum::Matriz& buffer) const {
  int i = AmpliarBuffer(buffer, 9);
  // The store reads numbers with "." for the decimal point, whatever the
  // user's format: the held text goes in that form.
  for (Valor v : {Valor(NOFAC), Valor(NOREG), Valor(IIA), Valor(CD_), Valor(FMP),
                  Valor(TextoLibreria(IP_)), Valor(MP), Valor(MP_CC), Valor(MAR)})
    buffer(i++) = std::move(v);
}

void cDpfr::CargarDPFR() {
  const Valor fila = AlmacenDeclarados()->CargarDpfr(objDeclarado().CSDO);
  if (fila.EsNulo()) return;
  const Kendrum::Matriz& f = fila.matriz();
  namespace C = ColumnaFR;
  cDpfr leido;
  leido.NOFAC = Kendrum::CLngLng(f(C::NOFAC));
  leido.NOREG = Kendrum::CInt(f(C::NOREG));
  leido.IIA = Kendrum::CStr(f(C::IIA));
  leido.CD_ = Kendrum::CDbl(f(C::CD));
  leido.MP = Kendrum::CStr(f(C::MP));
  leido.MP_CC = Kendrum::CStr(f(C::MP_CC));
  leido.FMP = Kendrum::CLng(f(C::FMP));
  leido.IP_ = Kendrum::CStr(f(C::IP));
  leido.MAR = Kendrum::CStr(f(C::MAR));
  *this = leido;
}
