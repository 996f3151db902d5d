#pragma once

// Run-time reflection over described classes: field tables (ClassBuilder, ClassOf), type records
// (TypeOf), boxed values, object references and JSON by field name.
#include "platform/reflection/Attribute.h"
#include "platform/reflection/Box.h"
#include "platform/reflection/ClassBuilder.h"
#include "platform/reflection/ClassInfo.h"
#include "platform/reflection/FieldInfo.h"
#include "platform/reflection/ObjectJson.h"
#include "platform/reflection/ObjectRef.h"
#include "platform/reflection/TypeInfo.h"
