/*
 * Steps through a query's rows and drops the recordset once they end, so later calls just answer
 * false.
 */
#include "library/store/FilasEnFlujo.h"

#include "library/data/Fallo.h"

namespace Kendrum {

FilasEnFlujo::~FilasEnFlujo() {
  if (rs_) rs_->Close();
}

bool FilasEnFlujo::Siguiente(const char* cerrada) {
  if (!rs_) return false;
  if (!rs_->Abierto()) LanzarFallo(FalloSinRegistroActual, QString::fromUtf8(cerrada));
  // The recordset opens already on its first row.
  if (!primera_) rs_->MoveNext();
  primera_ = false;
  if (rs_->EsFin()) {
    rs_->Close();
    rs_.reset();
    return false;
  }
  return true;
}

}  // namespace Kendrum
