// ctrDpfe: what each box does with the focus, and the commit of its value
// into objDpfe() when the user leaves it.

#include <QEvent>
#include <QLineEdit>

#include "library/data/Valor.h"
#include "program/records/FocoCajas.h"
#include "program/records/Modelos.h"
#include "program/records/cDeclarado.h"
#include "program/records/cDpfe.h"
#include "program/records/ctrDpfe.h"
#include "program/records/ctrDpfe_Campos.h"
#include "program/shell/controles/CajaFecha.h"
#include "program/shell/controles/CajaNum.h"
#include "program/shell/controles/CajaTexto.h"
#include "program/shell/controles/ConversionCajas.h"
#include "program/shell/controles/FechaIntroducida.h"

bool ctrDpfe::eventFilter(QObject* objeto, QEvent* evento) {
  auto* caja = qobject_cast<QLineEdit*>(objeto);
  if (!caja) return QWidget::eventFilter(objeto, evento);
  if (evento->type() == QEvent::FocusIn && caja != txtFMC_)
    SeleccionarAlEntrar(caja);
  else if (SaleDeLaCaja(evento))
    Atender("LostFocus", [this, caja] { ConfirmarCaja(caja); });
  return QWidget::eventFilter(objeto, evento);
}

void ctrDpfe::ConfirmarCaja(QLineEdit* caja) {
  if (caja == txtFMC_)
    ConfirmarFecha();
  else if (auto* numero = qobject_cast<CajaNum*>(caja))
    ConfirmarNumero(numero);
  else if (auto* texto = qobject_cast<CajaTexto*>(caja))
    ConfirmarTexto(texto);
}

void ctrDpfe::ConfirmarTexto(CajaTexto* caja) {
  for (const CamposDpfe::Texto& campo : CamposDpfe::kTextos) {
    if (caja->objectName() != QLatin1String(campo.caja)) continue;
    QString& valor = objDpfe().*campo.campo;
    if (caja->text() != valor) {
      objDeclarado().Modificado = true;
      valor = caja->text();
    }
    return;
  }
}

void ctrDpfe::ConfirmarNumero(CajaNum* caja) {
  for (const CamposDpfe::Numerico& campo : CamposDpfe::kNumericos) {
    if (caja->objectName() != QLatin1String(campo.caja)) continue;
    cDpfe& d = objDpfe();
    Kendrum::Valor texto(caja->text());
    const double nuevo = BC(texto);
    if (!CamposDpfe::MismoValor(nuevo, campo.leer(d))) {
      objDeclarado().Modificado = true;
      campo.escribir(d, nuevo);
    }
    // A zero shows as an empty box; so does a lone minus sign, which reads
    // as no number at all.
    if (nuevo == 0) caja->clear();
    return;
  }
}

void ctrDpfe::ConfirmarFecha() {
  if (TomarFecha(txtFMC_, objDpfe().FMC)) objDeclarado().Modificado = true;
}
