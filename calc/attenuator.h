#pragma once

// Everything the attenuator calculator computes: the value boxes, the failure kinds and their
// explanations, the numeric text operations and the two calculations.
#include "calc/calculations.h"
#include "calc/failure.h"
#include "calc/failure_explanation.h"
#include "calc/form_fields.h"
#include "calc/number_text.h"
