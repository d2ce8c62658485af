SETS owner  /owner1,owner2/;                
SETS j        / X1owner1,X1owner2           
                A1owner1,A1owner2           
                H1owner1,H1owner2           
                G1owner1,G1owner2           
                O1_all,                     
                F1owner1,F1owner2           
                F2owner1,F2owner2 /;        
SETS ki  / X1_1,X1_2                        
           A1_1,A1_2                        
           H1_1,H1_2                        
           O1,                              
           F1_1,F1_2                        
           F2_1,F2_2                        
           G1_1,G1_2 /;                     
alias(j,j1);                                                    
SETS owner_has(owner,j) /                                       
owner1.X1owner1,owner2.X1owner2,
owner1.A1owner1,owner2.A1owner2,
owner1.H1owner1,owner2.H1owner2,
owner1.G1owner1,owner2.G1owner2,
owner1.O1_all  ,owner2.O1_all  ,
owner1.F1owner1,owner2.F1owner2,
owner1.F2owner1,owner2.F2owner2 
                        /;                                      
SETS me_H(j) / H1owner1,H1owner2,       
                X1owner1,X1owner2    /; 
SETS me_G(j) / G1owner1 ,G1owner2    /; 
SETS mf(j)   / F1owner1,F1owner2        
                F2owner1,F2owner2,o1_all/;   
SETS ma(j)    / A1owner1,A1owner2       /;   
SETS mx(j)    / X1owner1,X1owner2       /;   
SETS mo(j)    / O1_all  /;                                              
SETS ener(j,j1)   /                                                      
G1owner1.F1owner1,F1owner1.G1owner1,H1owner1.F1owner1,F1owner1.H1owner1,  
X1owner1.F1owner1,F1owner1.X1owner1,F1owner1.F2owner1,F2owner1.F1owner1, 
A1owner1.F2owner1,F2owner1.A1owner1,F2owner1.O1_all,    O1_all.F2owner1  
                                                                         
G1owner2.F1owner2,F1owner2.G1owner2,H1owner2.F1owner2,F1owner2.H1owner2, 
X1owner2.F1owner2,F1owner2.X1owner2,F1owner2.F2owner2,F2owner2.F1owner2, 
A1owner2.F2owner2,F2owner2.A1owner2,F2owner2.O1_all,    O1_all.F2owner2  
                                                                         
/;                                                                          
SETS me_HG(j)  ;   me_HG(j)=me_H(j)+me_G(j); 
SETS mt        /M1,M2,M3,M4,M5,M6,M7,total /; 
SETS m(mt)    /M1,M2,M3,M4,M5,M6,M7 /; 
parameter potr(owner,j,m);            
$INCLUDE '<W>demand.in';
PARAMETER price(owner,j)     ;        
$INCLUDE '<W>MONEY.IN';
       
SETS nt        /K1,I1,I2,V1,V2,U1,U2,R1,C1,P1,T1,1,total /; 
SETS n1(nt)    /K1,I1,I2,V1,V2,U1,U2,R1,C1,P1,T1,1,total /; 
SETS i(n1) supplies /  
I1
I2
 /; 
SETS r(n1) users    /  
U1
U2
 /; 
SETS g(n1) gates    /  
1
 /; 
SETS rl(n1) mouth    /  
R1
 /; 
SETS k(n1) simple+control/  
K1
C1
 /; 
SETS c(n1) control and supplies 
                    /  
I1
I2
C1
 /; 
SETS T(n1) lag_time /  
T1
 /; 
SETS P(n1) loses    /  
P1
/; 
SETS V(n1) lakes       
                    /  
V1
V2
 /; 
PARAMETERS  V_BEG(N1)
                   /  
V1      120.50
V2       80.25
 /; 
SETS duga          /  
V1_I1
V2_V1
V1_V2
K1_V2
C1_I2
K1_C1
U1_K1
P1_K1
T1_P1
U2_T1
R1_T1
outside /; 
SET  gates(duga)                   /  
V2_V1
V1_V2
 /; 
SET  gates_back(duga)                   /  
V2_V1
 /; 
PARAMETERS  friction(duga)                   /  
V2_V1      0.35
V1_V2      0.35
 /; 
SET  manage(duga)                   /  
V2_V1
V1_V2
 /; 
Set  conec_du(duga,N1)/
V1_I1.V1
V2_V1.V2
K1_V2.K1
C1_I2.C1
K1_C1.K1
U1_K1.U1
P1_K1.P1
T1_P1.T1
U2_T1.U2
R1_T1.R1
/;
Set  conec_ud(N1,duga)/
I1.V1_I1
V1.V2_V1
V2.K1_V2
I2.C1_I2
C1.K1_C1
K1.U1_K1
K1.P1_K1
P1.T1_P1
T1.U2_T1
T1.R1_T1
/;
set DUGA1(DUGA);                                         
LOOP(N1,DUGA1(duga)$(conec_DU(duga,N1) and C(n1))=yes;); 
Set  conec_udp1(N1,duga) /total.outside/ ;                             
Set  conec_UDP2(duga,N1) /outside.TOTAL/ ;                             
Set  conec_UDP3(DUGA)  ;                                               
Set  conec_UDP(N1,DUGA)  ;                                             
conec_udp1(N1,duga)=yes$(conec_ud(N1,duga) and v(n1));                 
conec_udp2(duga,N1)=yes$(conec_du(duga,N1) and c(n1));                 
conec_udp(N1,duga)=yes$(conec_UDP2(duga,N1) OR conec_udp1(N1,duga)) ;  
PARAMETER FFF(N1,DUGA),FUF(DUGA);                                      
FFF(N1,DUGA)=0;                                                        
FFF(N1,DUGA)=1$conec_udp(N1,duga);                                     
FUF(DUGA)=SUM(N1,FFF(N1,DUGA));                                        
LOOP(DUGA, IF (FUF(DUGA)>1, conec_UDP3(DUGA)=YES););                   
parameter p1,p2,p3,p4,P5;
$INCLUDE '<W>DIGITS.IN';
PARAMETERS    LAGTIME(n1)        /  T1   0.1389 /; 
PARAMETERS    LLxKP(n1)        /  P1   0.0100 /; 
PARAMETERS    en_up(n1)   /  V1 200.0000,V2 150.0000 /; 
PARAMETERS    en_lo(n1)   /  V1  10.0000,V2   5.0000 /; 
PARAMETERS    H_0(n1)     /  V1 350.0000,V2 300.0000 /; 
PARAMETERS    kpda(n1)    /  V1   0.1000,V2   0.1500 /; 
PARAMETERS    kpdb(n1)    /  V1   0.3000,V2   0.3500 /; 
PARAMETERS    kpdc(n1)    /  V1   0.5000,V2   0.5500 /; 
PARAMETERS    k_nba(n1)   /  V1   0.2000,V2   0.2500 /; 
PARAMETERS    k_nbb(n1)   /  V1   0.4000,V2   0.4500 /; 
PARAMETERS    k_nbc(n1)   /  V1   0.6000,V2   0.6500 /; 
     
PARAMETERS    a11(n1)        /  V1   1.5000,V2   2.0000 /; 
PARAMETERS    b11(n1)        /  V1   0.0200,V2   0.0500 /; 
PARAMETERS aa(n1);
PARAMETERS bb(n1);
   bb(n1)$(a11(n1)):=((a11(n1)-1)/a11(n1))$(a11(n1));              
   aa(n1)$(a11(n1)):=(a11(n1)*b11(n1)/(b11(n1)**bb(n1)))$(a11(n1));
*  a33:=(a11-1)/a11; b33:=a11*b11/(exp(a33*ln(b11)));              
     
     
PARAMETERS cc(n1)  ;
PARAMETERS dd(n1)  ;
 cc(n1)$(a11(n1)):=(1/b11(n1))**(1/a11(n1) );   
 dd(n1)$(a11(n1)):=1/a11(n1);                   
PARAMETERS    hh(n1)        /  V1 350.0000,V2 300.0000 /; 
PARAMETERS   kpd(n1)        /  V1   0.8500,V2   0.9000 /; 
PARAMETERS    ee(m)         /  m1   0.0000,m2   0.0000,m3   0.5000,m4   1.2000,m5   2.0000,
m6   2.5000,m7   1.8000 /; 
PARAMETERS  time(m)         /  m1   2.6784,m2   2.4192,m3   2.6784,m4   2.5920,m5   2.6784,
m6   2.5920,m7   2.6784 /; 
PARAMETERS   ret(n1)        /  U1   0.2000,U2   0.1000 /; 
PARAMETERS   reb(n1)        /  U1   0.0000,U2   0.0500 /; 
scalar cek /10/; 
table supl(n1,m) 
              m1        m2        m3        m4        m5         
i1         29.462    29.030    34.819    36.288    40.176  
i2          3.600     3.700     3.800     3.900     4.000  

      +       m6        m7         
i1         41.472    45.533  
i2          4.100     4.200  
 ;
table reqr(n1,m) 
              m1        m2        m3        m4        m5         
u1          4.018     4.838     6.696     7.776     9.374  
u2          0.500     0.500     0.500     0.500     0.500  

      +       m6        m7         
u1         10.368    12.053  
u2          0.500     0.500  
 ;
table reqm(n1,m) 
              m1        m2        m3        m4        m5         
r1         10.000    13.250    10.500    11.000    11.000  

      +       m6        m7         
r1         11.000    11.000  
 ;
PARAMETER BACK(N1,M);  BACK(N1,M)=1;                      
LOOP(N1,LOOP(M,IF (reqm(n1,m)<0,BACK(N1,M)=-1);););       
REQM(N1,M)=ABS(REQM(N1,M));                            
      reqm(n1,m) = reqm(n1,m)*1000;
      reqr(n1,m) = reqr(n1,m)+reqm(n1,m);
$INCLUDE '<W>equatioe';
