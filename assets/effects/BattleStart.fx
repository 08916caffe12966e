# War drums and a brass stab; cut off after about a second.
length 1.3
level -9 at 1
room 45

brass  0     1.25    0  beat=0.12 play=[D,A,D][D,A,D]z[_E,_B,_E]7
taiko  0     1.2     0  beat=0.12 play=C,C,zG,,
noise  0.36  0.9   -14  high=4000
