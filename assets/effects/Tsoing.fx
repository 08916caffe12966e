# A comic twang of surprise.
length 0.8
level -11 at 0.55

noise   0     0.06  -6  high=4500
string  0.02  0.75   0  pitch=170,262,270,272 vibrato=10,1.1
saw     0.02  0.65  -3  pitch=85,131,135,136 vibrato=10,1.1 band=600,2400,1000,2000 q=7
