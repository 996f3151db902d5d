#pragma once

namespace tessel {

class Forgetful {};
class Owner {};

}  // namespace tessel
