#pragma once

namespace platform::reflection {

// The base of every attribute a class or a field can carry. Attributes are plain objects made when the
// class is described; a family is asked for through dynamic_cast (the family's class and all its
// subclasses), an exact kind through typeid.
class Attribute {
public:
    virtual ~Attribute() = default;
};

}  // namespace platform::reflection
