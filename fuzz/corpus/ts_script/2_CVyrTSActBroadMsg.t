CQelTSTrigger
{
    tid = "2";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActBroadMsg
            {
                dt = "-1";
                et = "2";
                oc = "0";
                oidx = "-1";
                oqtidx = "-1";
                ot = "0";
                taid = "255";
                uibst = "0";
                uidt = "0";
                uisdt = "0";
                uisht = "0";
            }
        }
    }
}
