#pragma once

#include <stdexcept>

#include "api/status_code.h"

namespace server {

using Network::StatusCode;

// Ends a request with a status code and undoes all that it changed. Reply keys that are already set are still sent.
struct Refusal : std::runtime_error {
  explicit Refusal(StatusCode status) : std::runtime_error(platform::EnumName(status)), status(status) {}

  StatusCode status;
  // The request named a footballer that the club does not hold, as one that another club took in a trade while this
  // game showed him: the refusal's reply brings the squad as it is.
  bool footballer_gone = false;
};

template <class Condition>
void Require(const Condition& condition, StatusCode otherwise = StatusCode::INVALID_REQUEST_PARAMETER) {
  if (!condition) throw Refusal(otherwise);
}

}  // namespace server
